/*
 * Cedar-specific steps of a calibration point: limits taken from the current model's SCedar block,
 * a make-effective write after saving, and the value shown and read as text.
 */
#include "CedarCalibrationPoint.h"

#include "CCommManager.h"
#include "CedarCommands.h"
#include "CConfigXmlData.h"
#include "CrtNumber.h"
#include "MessageSeam.h"

bool CedarCalibrationPoint::CheckCaliLimit()
{
    // A point lacking either limit member is not checked and passes.
    if (!m_max || !m_min)
        return true;
    const SCedarBlock& limits = ConfigData().currentModel.SCedar;
    return CheckCalibration(limits.*m_max, limits.*m_min);
}

bool CedarCalibrationPoint::Commit(CCommManager* manager)
{
    // Sends kMakeEffective with zero for both the address and the value; the result is the write's
    // success.
    return manager->WriteCedarDword(0, CedarCommand::kMakeEffective, 0);
}

bool CedarCalibrationPoint::ShowValue(const QString& text)
{
    valueText = text;
    ValueToScreen();
    return true;
}

float CedarCalibrationPoint::ValueAsFloat() const
{
    return static_cast<float>(CrtToDouble(valueText));
}

bool CedarCalibrationPoint::RefuseReading(const QString& text) const
{
    // Always returns false, so a caller can refuse a reading with a message in one statement.
    ShowMessage(MessageOwner(), text, QStringLiteral("error"), MsgButtons::Ok, MsgIcon::Error);
    return false;
}
