#include "DeviceWord.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

int DeviceWordFromScaled(double scaled)
{
    if (std::isnan(scaled))
        return 0;
    const double limited =
        std::clamp(scaled, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    return static_cast<int>(TruncateScaled(limited));
}

double TruncateScaled(double scaled)
{
    // A thousandth of a device unit: far below the resolution of every scaling, far above
    // the error of a decimal in single or double precision near a 16-bit word.
    constexpr double kRepresentationError = 1e-3;
    const double nearest = std::round(scaled);
    if (std::fabs(scaled - nearest) < kRepresentationError)
        return nearest;
    return std::trunc(scaled);
}

int SignedDeviceWord(int value)
{
    return static_cast<quint16>(value);
}

int SignedValueOfWord(int word)
{
    return static_cast<qint16>(word);
}
