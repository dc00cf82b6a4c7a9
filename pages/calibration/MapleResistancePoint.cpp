/*
 * Measures a Maple channel's resistance point in a fixed order. It reads the year and graduation
 * bytes, switches the graduation to 64 unless the model is a potentiometer, and pauses. It then
 * reads two excitation codes, closes the step, and writes the original bytes back before it judges
 * anything. Resistance turns the codes into a value with the formula chosen by the graduation read
 * first, multiplies by rtdCoef, and cuts the result to hundredths for ShowValue.
 */
#include "MapleResistancePoint.h"

#include "CCommManager.h"
#include "CalibrationLog.h"
#include "DeviceWord.h"
#include "MapleClosing.h"
#include "PauseSeam.h"
#include "RegularCommands.h"


namespace {

constexpr int kYearAndGraduation = 272;  // high byte: inspection year, low byte: graduation code
constexpr int kMeasureWithExcitation = 10;

// The two formulas: a potentiometer's ratio against the full code, otherwise against the
// converter's reference span with the 300.1 Ω reference.
constexpr double kPotentiometerFullCode = 65535;
constexpr double kPotentiometerScale = 1000000;
constexpr double kReferenceSpanCode = 524280;
constexpr double kReferenceScale = 30010;
constexpr double kHundredths = 100;

// Reads two bytes under the excitation command and joins them high byte first, so high 3 and low
// 200 give 968.
bool ReadCode(CCommManager& manager, int address, int& code)
{
    quint8 high = 0;
    quint8 low = 0;
    if (!manager.ReadRegularBytes(address, kMeasureWithExcitation, &high, &low))
        return false;
    code = high * 256 + low;
    return true;
}

// The model's input type is read at every call, and only the exact text "R" counts as a
// potentiometer.
bool IsPotentiometerModel()
{
    return MapleCalibrationPoint::Model().inputType == QLatin1String("R");
}

} // namespace

MapleResistancePoint::MapleResistancePoint(Channel channel)
    : MapleCoefficientPoint({channel.pairAddress, kHundredths, true},
                            {&SMapleZorvBlock::CaliLimitRtdMax, &SMapleZorvBlock::CaliLimitRtdMin}),
      m_channel(channel)
{
}

bool MapleResistancePoint::Calibrate(CCommManager* manager)
{
    quint8 year = 0;
    quint8 graduation = 0;
    // Both bytes are kept: the year is written back unchanged beside every graduation this step
    // writes.
    if (!manager->ReadRegularBytes(kYearAndGraduation, RegularCommand::kRead, &year, &graduation))
        return false;
    const bool switches = !IsPotentiometerModel();
    if (switches) {
        if (!manager->WriteRegularBytes(kYearAndGraduation, RegularCommand::kWrite, year, kMeasuringGraduation))
            return false;
        // The pause lets the device settle at the new graduation before the codes are read.
        PauseFor(kSettleMs);
    }
    // This adds to the first pause, so channel 2 on a switching model waits 3000 ms in all.
    if (m_channel.settlesLonger)
        PauseFor(kSettleMs);
    const std::optional<Codes> codes = MeasureCodes(*manager);
    // The restore is tried even when the codes failed; on a potentiometer model nothing was
    // switched, so restored is true without a write.
    const bool restored =
        !switches || manager->WriteRegularBytes(kYearAndGraduation, RegularCommand::kWrite, year, graduation);
    // A failed restore fails the step even when the codes were good.
    if (!codes || !restored)
        return false;
    const std::optional<double> value = Resistance(*codes, graduation);
    return value && ShowValue(QString::asprintf("%.2f", *value));
}

std::optional<MapleResistancePoint::Codes> MapleResistancePoint::MeasureCodes(CCommManager& manager) const
{
    Codes codes{};
    if (!ReadCode(manager, m_channel.code1Address, codes.code1) || !ReadCode(manager, m_channel.code2Address, codes.code2)
        || !SendMapleClosingCommand(manager))
        return std::nullopt;
    return codes;
}

std::optional<double> MapleResistancePoint::Resistance(const Codes& codes, quint8 graduation) const
{
    // For example, code1 1000 and code2 30000 give divisor 59000; at a non-potentiometer
    // graduation the ratio is (524280 − 30000) / 59000 × 30010 ≈ 251412.6, in hundredths.
    const double divisor = 2.0 * codes.code2 - codes.code1;
    // A negative divisor gives a negative resistance: as useless as none.
    if (divisor <= 0) {
        RefuseReading(QStringLiteral("标定除数为0，请检查接线！"));
        return std::nullopt;
    }
    const double ratio = graduation == kPotentiometerGraduation
                             ? (kPotentiometerFullCode - codes.code1) / divisor * kPotentiometerScale
                             : (kReferenceSpanCode - codes.code2) / divisor * kReferenceScale;
    // The model's coefficient is a typed decimal (0.1 is a little less in binary): an exact
    // product keeps its last digit.
    const double value = TruncateScaled(ratio * Model().rtdCoef) / kHundredths;
    // The log keeps both codes, the graduation used and the result, so a value can be traced back
    // to its codes.
    qCInfo(lcCalibration) << "resistance from codes" << codes.code1 << codes.code2 << "graduation" << graduation << "="
                          << value;
    return value;
}
