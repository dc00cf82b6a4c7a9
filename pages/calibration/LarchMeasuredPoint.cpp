/*
 * Measures a Larch input point in the device itself. It remembers the category, and the range when
 * the point switches it, then switches to the point's setting, waits, reads the measured float and
 * restores what it remembered. Any failed step puts back the value text and box text it found.
 */
#include "LarchMeasuredPoint.h"

#include "CCommManager.h"
#include "CalibrationLog.h"
#include "CedarCommands.h"
#include "PauseSeam.h"

#include <QLineEdit>

namespace {

bool WriteByte(CCommManager& manager, int address, quint8 value)
{
    return manager.WriteCedarByte(address, CedarCommand::kWriteByte, value);
}

} // namespace

bool LarchMeasuredPoint::Calibrate(CCommManager* manager)
{
    const QString valueBefore = valueText;
    // Without a box, the value text stands in for what was shown, so fail() always has something
    // to restore.
    const QString shownBefore = valueEdit ? valueEdit->text() : valueText;
    const auto fail = [&] {
        valueText = valueBefore;
        if (valueEdit)
            valueEdit->setText(shownBefore);
        return false;
    };
    ShowValue(QStringLiteral(" "));
    Remembered remembered;
    if (!Remember(*manager, remembered))
        return fail();
    float measured = 0;
    const bool read = Measure(*manager, measured);
    // Restore runs even after a failed Measure, which is why Measure's result is held here rather
    // than returned at once.
    const bool restored = Restore(*manager, remembered);
    if (!read || !restored)
        return fail();
    qCInfo(lcCalibration) << keyName << "measured" << measured;
    return ShowValue(QString::asprintf("%.3f", static_cast<double>(measured)));
}

bool LarchMeasuredPoint::Remember(CCommManager& manager, Remembered& remembered) const
{
    // The range is read only when the point switches it, so Restore writes back only bytes that
    // were read.
    return manager.ReadCedarByte(kCategoryRegister, CedarCommand::kReadByte, remembered.category)
           && (!SwitchesRange() || manager.ReadCedarByte(kRangeRegister, CedarCommand::kReadByte, remembered.range));
}

bool LarchMeasuredPoint::Measure(CCommManager& manager, float& measured) const
{
    if (!Switch(manager))
        return false;
    PauseFor(kSettleMs);
    return manager.ReadCedarFloat(kMeasuredRegister, CedarCommand::kReadDword, measured);
}

bool LarchMeasuredPoint::Switch(CCommManager& manager) const
{
    const Setting setting = MeasuringSetting();
    // Unset parts of the setting are skipped, but the commit still runs.
    return (!setting.category || WriteByte(manager, kCategoryRegister, *setting.category))
           && (!setting.range || WriteByte(manager, kRangeRegister, *setting.range)) && Commit(&manager);
}

bool LarchMeasuredPoint::Restore(CCommManager& manager, const Remembered& remembered) const
{
    return WriteByte(manager, kCategoryRegister, remembered.category)
           && (!SwitchesRange() || WriteByte(manager, kRangeRegister, remembered.range)) && Commit(&manager);
}
