/*
 * Implements a Cedar range end. Calibrate reads the measured float into the value text. SaveValue
 * writes that value as the limit and then commits it; because of `&&`, the commit is skipped if
 * the write fails.
 */
#include "CedarRangePoint.h"

#include "CCommManager.h"
#include "CedarCalibrationPoint.h"
#include "CedarCommands.h"

CedarRangePoint::CedarRangePoint(End end, int readingAddress, int limitAddress)
    : MonitorRangePoint(end, &ModelVersionRecord::currentGraduationCedar),
      m_readingAddress(readingAddress),
      m_limitAddress(limitAddress)
{
}

bool CedarRangePoint::Calibrate(CCommManager* manager)
{
    float value = 0;
    if (!manager->ReadCedarFloat(m_readingAddress, CedarCommand::kReadDword, value))
        return false;
    valueText = QString::asprintf("%.3f", static_cast<double>(value));
    return true;
}

bool CedarRangePoint::SaveValue(CCommManager* manager)
{
    return manager->WriteCedarFloat(m_limitAddress, CedarCommand::kWriteDword, ValueAsFloat())
           && CedarCalibrationPoint::Commit(manager);
}

bool CedarRangePoint::CheckCaliLimit()
{
    // An empty box is refused before the limit check is even run.
    return CheckPresent() && MonitorRangePoint::CheckCaliLimit();
}
