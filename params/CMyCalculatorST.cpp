/*
 * The base keeps the manager, and its Calculate succeeds with nothing to do.
 */
#include "CMyCalculatorST.h"

CMyCalculatorST::CMyCalculatorST(CCommManager* manager, QWidget* parent) : QWidget(parent), manager(manager) {}

bool CMyCalculatorST::Calculate()
{
    return true;
}
