/*
 * Looks the layout name up in a fixed table by exact, case-sensitive comparison; the first equal
 * name gives its code.
 */
#include "MapleChannelLayout.h"

namespace {

struct ChannelLayout {
    const char* numOfCH;
    int code;
};

constexpr ChannelLayout kChannelLayouts[] = {
    {"1In1Out", 11},
    {"1In2Out", 12},
    {"2In2Out", 22},
};

} // namespace

std::optional<int> MapleChannelCode(const QString& numOfCH)
{
    for (const ChannelLayout& layout : kChannelLayouts) {
        if (numOfCH == QLatin1String(layout.numOfCH))
            return layout.code;
    }
    return std::nullopt;
}
