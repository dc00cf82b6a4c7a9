#include "DeviceWord.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <limits>

int DeviceWordFromScaled(double scaled)
{
    // A thousandth of a device unit: far below the resolution of every scaling, far above
    // the error of a decimal in single or double precision near a 16-bit word.
    constexpr double kRepresentationError = 1e-3;
    if (std::isnan(scaled))
        return 0;
    const double limited =
        std::clamp(scaled, double(std::numeric_limits<int>::min()), double(std::numeric_limits<int>::max()));
    const double nearest = std::round(limited);
    if (std::fabs(limited - nearest) < kRepresentationError)
        return static_cast<int>(nearest);
    return static_cast<int>(limited);
}

int SignedDeviceWord(int value)
{
    return static_cast<quint16>(value);
}

int SignedValueOfWord(int word)
{
    return static_cast<qint16>(word);
}
