/*
 * Checks an entered range end against the graduation limits of the current model and refuses a
 * value outside them, with a message naming which end exceeded the limits and the limits' display
 * text.
 */
#include "MonitorRangePoint.h"

#include "CConfigXmlData.h"
#include "CrtNumber.h"
#include "Refusal.h"

#include <QLineEdit>

bool MonitorRangePoint::CheckCaliLimit()
{
    const GraduationRecord& graduation = Graduation();
    const long whole = CrtToLong(valueText);
    if (whole >= graduation.min && whole <= graduation.max)
        return true;
    // The result is whatever ShowRefusal returns.
    const QString text = m_end == End::Upper ? QStringLiteral("量程上限超限，") : QStringLiteral("量程下限超限，");
    return ShowRefusal(MessageOwner(), valueEdit, text + graduation.strDisplay, QStringLiteral("error"));
}

const GraduationRecord& MonitorRangePoint::Graduation() const
{
    // The member pointer given at construction picks which graduation record of the current model
    // applies.
    return ConfigData().currentModel.*m_graduation;
}
