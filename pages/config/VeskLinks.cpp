/*
 * Gives the Modbus slave and the pre-transaction pause for the relay and converter pages. Relay
 * figures come from a table searched in order by exact type text, whose last row catches every
 * other type.
 */
#include "VeskLinks.h"

namespace {

constexpr int kRelaySlave = 10;
constexpr int kConverterSlave = 7;
constexpr int kConverterPauseMs = 300;

// What sets the relay's variants apart on the line.
struct RelayVariant {
    const char* veskType;  // null: every type not listed
    int settingsPauseMs;
    int infoPauseMs;
    bool sendsClosing;
};

constexpr RelayVariant kRelayVariants[] = {
    {"Gorn", 0, 0, false},
    {"Kestra", 500, 500, true},
    {nullptr, 500, 0, true},
};

const RelayVariant& RelayVariantOf(const QString& veskType)
{
    for (const RelayVariant& variant : kRelayVariants) {
        // The row with a null type matches anything, so it must stay last; any row placed after it
        // could never be reached.
        if (!variant.veskType || veskType == QLatin1String(variant.veskType))
            return variant;
    }
    // Reached only if the table has no catch-all row; it then answers with the last row.
    return kRelayVariants[std::size(kRelayVariants) - 1];
}

} // namespace

ModbusLink VeskRelaySettingsLink(const QString& veskType)
{
    return {kRelaySlave, RelayVariantOf(veskType).settingsPauseMs};
}

ModbusLink VeskRelayInfoLink(const QString& veskType)
{
    return {kRelaySlave, RelayVariantOf(veskType).infoPauseMs};
}

bool VeskRelaySendsClosing(const QString& veskType)
{
    return RelayVariantOf(veskType).sendsClosing;
}

ModbusLink VeskConverterLink()
{
    return {kConverterSlave, kConverterPauseMs};
}
