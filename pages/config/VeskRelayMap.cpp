#include "VeskRelayMap.h"

#include "CConfigXmlData.h"

namespace {

struct VariantMap {
    const char* veskType;  // null: every type not listed
    VeskRelayMap map;
};

// Settings: sensor, power-up delay, upper and lower alarm, alarm delay, alarm cancel
// delay, alarm mode, hysteresis, relay mode, wiring.
const VariantMap kVariantMaps[] = {
    {"Gorn", {std::nullopt, 32, 33, 34, 35, 36, 37, 38, 39, 40, 0x402, 3, 0x405, 3}},
    {"Kestra", {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0x502, 1, 0x503, 6}},
    {nullptr, {9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 0x402, 3, 0x405, 6}},
};

} // namespace

const VeskRelayMap& VeskRelayMapOf(const QString& veskType)
{
    for (const VariantMap& variant : kVariantMaps) {
        if (!variant.veskType || veskType == QLatin1String(variant.veskType))
            return variant.map;
    }
    return kVariantMaps[std::size(kVariantMaps) - 1].map;
}

QString CurrentVeskType()
{
    return ConfigData().currentModel.SModbusVeskType;
}
