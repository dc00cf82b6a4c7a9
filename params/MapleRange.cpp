/*
 * Converts range values to device words and back with the scaling chosen by the graduation code.
 * An unlisted code falls to the last table entry, which is also the only one that treats its word
 * as signed.
 */
#include "MapleRange.h"

#include "DeviceWord.h"

#include <QtGlobal>

#include <array>
#include <limits>

namespace {

// word = (value + shift) x factor, value = word / factor - shift.
struct RangeScaling {
    int inputTypeCode;
    float shift;
    float factor;
    const char* format;
    bool signedWord;
};

constexpr int kAnyOtherCode = -1;
constexpr std::array kRangeScalings{
    RangeScaling{136, 150.0f, 100.0f, "%.2f", false},
    RangeScaling{67, 0.0f, 1000.0f, "%.3f", false},
    RangeScaling{kAnyOtherCode, 300.0f, 1.0f, "%.0f", true},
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

MapleRangeWords MapleRangeWordsOf(int inputTypeCode)
{
    if (ScalingOf(inputTypeCode).signedWord)
        return {std::numeric_limits<qint16>::min(), std::numeric_limits<qint16>::max()};
    return {0, std::numeric_limits<quint16>::max()};
}

int MapleRangeWord(int inputTypeCode, double value)
{
    const RangeScaling& scaling = ScalingOf(inputTypeCode);
    // Example: code 136 and 10.5 give (10.5 + 150) x 100 = 16050. Any other code and -400 give
    // -100, whose low 16 bits are 0xFF9C.
    const float scaled = (static_cast<float>(value) + scaling.shift) * scaling.factor;
    return DeviceWordFromScaled(scaled);
}

float MapleRangeValue(int inputTypeCode, int word)
{
    const RangeScaling& scaling = ScalingOf(inputTypeCode);
    // Reading back, 0xFF9C (65436) becomes -100 through the signed conversion, and -100 / 1 - 300
    // is -400.
    const int number = scaling.signedWord ? SignedValueOfWord(word) : word;
    return static_cast<float>(number) / scaling.factor - scaling.shift;
}

QString MapleRangeText(int inputTypeCode, int word)
{
    return QString::asprintf(ScalingOf(inputTypeCode).format, static_cast<double>(MapleRangeValue(inputTypeCode, word)));
}
