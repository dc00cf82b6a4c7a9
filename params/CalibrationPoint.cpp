/*
 * Adds limit checks and reading helpers to a calibration point. The limits come from LimitPair at
 * the moment of the check and are passed to CheckCalibration.
 */
#include "CalibrationPoint.h"

#include "CrtNumber.h"
#include "MessageSeam.h"

bool CalibrationPoint::CheckCaliLimit()
{
    return CheckCaliLimitScaled(1);
}

bool CalibrationPoint::CheckCaliLimitScaled(double factor)
{
    const std::optional<CaliLimitPair::Limits> limits = LimitPair().Read();
    // A point without limits returns true at once, skipping the presence check. With factor 1000
    // and limits 20 and 4, the value is checked against 4000..20000.
    return !limits || CheckCalibration(limits->max * factor, limits->min * factor);
}

bool CalibrationPoint::ShowValue(const QString& text)
{
    valueText = text;
    // Its result is ignored, so this returns true even without an edit box.
    ValueToScreen();
    return true;
}

float CalibrationPoint::ValueAsFloat() const
{
    return static_cast<float>(CrtToDouble(valueText));
}

bool CalibrationPoint::RefuseReading(const QString& text) const
{
    ShowMessage(MessageOwner(), text, QStringLiteral("error"), MsgButtons::Ok, MsgIcon::Error);
    return false;
}
