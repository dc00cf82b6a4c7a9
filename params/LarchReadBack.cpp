/*
 * Reads one Larch quantity into the text, starting the unit from the label so that a quantity
 * which keeps its unit leaves the label as it was.
 */
#include "LarchReadBack.h"

#include <QLabel>

bool LarchReadBack::Upload(CCommManager* manager)
{
    QString unit = unitCtrl ? unitCtrl->text() : QString();
    if (!LarchReadBacks::Upload(*manager, m_quantity, m_alarms, valueText, unit))
        return false;
    if (unitCtrl)
        unitCtrl->setText(unit);
    return true;
}
