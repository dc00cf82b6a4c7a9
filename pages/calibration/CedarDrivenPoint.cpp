/*
 * Starts an output point by emptying the old value, sending the drive command, then readying the
 * box for typing.
 */
#include "CedarDrivenPoint.h"

#include "CCommManager.h"

#include <QLineEdit>

bool CedarDrivenPoint::Calibrate(CCommManager* manager)
{
    valueText.clear();
    ClearScreen();
    if (!manager->WriteCedarByte(0, m_driveCommand, 0))
        return false;
    if (valueEdit)
        valueEdit->setFocus();
    return true;
}
