#include "MapleMonitorValues.h"

#include "CrtNumber.h"
#include "DeviceWord.h"
#include "Language.h"
#include "MapleRange.h"

namespace MapleMonitorValues {

namespace {

constexpr int kMillivoltCode = 136;
constexpr int kPotentiometerCode = 67;
constexpr int kMillivoltZero = 15000;
constexpr double kMillivoltUnit = 100.0;
constexpr int kDegreeZero = 300;
constexpr double kDegreeUnit = 256.0;
constexpr double kOutputLow = 4.0;
constexpr double kPerMilliampere = 1.0 / 16.0;

// The range word before the 16-bit split; a double, so that no typed value overflows it.
double RangeNumber(int inputTypeCode, const QString& valueText)
{
    // A potentiometer's range is kept in thousandths, as the configuration page and the
    // channel 2 reading take it; its whole value alone would lose the range.
    if (inputTypeCode == kPotentiometerCode)
        return MapleRangeWord(inputTypeCode, CrtToDouble(valueText));
    const double whole = CrtToLong(valueText);
    if (inputTypeCode == kMillivoltCode)
        return whole * kMillivoltUnit + kMillivoltZero;
    return whole + kDegreeZero;
}

} // namespace

WordOrder WordOrderOf(const QString& solutionMCU)
{
    return solutionMCU == QLatin1String("Aducm361") ? WordOrder::LowFirst : WordOrder::HighFirst;
}

double AssembledTemperature(uint16_t first, uint16_t second, WordOrder order, HighWord high)
{
    uint32_t highWord = order == WordOrder::HighFirst ? first : second;
    const uint32_t lowWord = order == WordOrder::HighFirst ? second : first;
    if (high == HighWord::LowByteOnly)
        highWord %= 256;
    return (highWord * 65536.0 + lowWord) / kDegreeUnit - kDegreeZero;
}

double Millivolts(int word)
{
    return (word - kMillivoltZero) / kMillivoltUnit;
}

std::optional<int> RangeWord(int inputTypeCode, const QString& valueText)
{
    const double number = RangeNumber(inputTypeCode, valueText);
    const MapleRangeWords held = MapleRangeWordsOf(inputTypeCode);
    if (number < held.lowest || number > held.highest)
        return std::nullopt;
    return SignedDeviceWord(static_cast<int>(number));
}

double OutputBasedTemperature(double milliamperes, float upper, float lower)
{
    return (upper - lower) * (milliamperes - kOutputLow) * kPerMilliampere + lower;
}

QString NotApplicableText()
{
    return Tr("Forbidden", "禁用");
}

} // namespace MapleMonitorValues
