#include "MapleRange.h"

#include "DeviceWord.h"

#include <array>

namespace {

// word = (value + shift) x factor, value = word / factor - shift.
struct RangeScaling {
    int inputTypeCode;
    float shift;
    float factor;
    const char* format;
};

constexpr int kAnyOtherCode = -1;
constexpr std::array kRangeScalings{
    RangeScaling{136, 150.0f, 100.0f, "%.2f"},
    RangeScaling{67, 0.0f, 1000.0f, "%.3f"},
    RangeScaling{kAnyOtherCode, 300.0f, 1.0f, "%.0f"},
};

const RangeScaling& ScalingOf(int inputTypeCode)
{
    for (const RangeScaling& scaling : kRangeScalings) {
        if (scaling.inputTypeCode == inputTypeCode)
            return scaling;
    }
    return kRangeScalings.back();
}

} // namespace

int MapleRangeWord(int inputTypeCode, double value)
{
    const RangeScaling& scaling = ScalingOf(inputTypeCode);
    const float scaled = (static_cast<float>(value) + scaling.shift) * scaling.factor;
    return DeviceWordFromScaled(scaled);
}

float MapleRangeValue(int inputTypeCode, int word)
{
    const RangeScaling& scaling = ScalingOf(inputTypeCode);
    return static_cast<float>(word) / scaling.factor - scaling.shift;
}

QString MapleRangeText(int inputTypeCode, int word)
{
    return QString::asprintf(ScalingOf(inputTypeCode).format, static_cast<double>(MapleRangeValue(inputTypeCode, word)));
}
