#include "DebugLarchGetParaDlg.h"

// Lays out the four Larch float read-backs in one data group, in the order listed.
DebugLarchGetParaDlg::DebugLarchGetParaDlg(CCommManager* manager, QWidget* parent)
    : CMyDebugGetParaDlgST(manager, parent)
{
    AddRows(AddDataGroup(), {
        {&resistance, "电阻标定值上传"},
        {&millivolt, "毫伏标定值上传"},
        {&current4mA, "电流4mA标定值上传"},
        {&current20mA, "电流20mA标定值上传"},
    });
}
