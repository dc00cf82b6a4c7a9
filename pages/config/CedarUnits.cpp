#include "CedarUnits.h"

namespace {

constexpr CodeText kCedarPvUnits[] = {
    {32, "℃"}, {33, "℉"}, {34, "R"}, {35, "K"}, {36, "mV"}, {37, "Ω"},
    {38, "Hz"}, {57, "%"}, {58, "V"}, {163, "kΩ"}, {170, "MΩ"},
};

constexpr CodeText kLarchPvUnits[] = {
    {32, "℃"}, {33, "℉"}, {34, "R"}, {35, "K"}, {49, "mV"}, {50, "V"}, {161, "Ω"}, {162, "kΩ"}, {163, "MΩ"},
};

// Units a device reading in one kind of quantity can show, in the order of its selector.
struct UnitFamily {
    QStringList offered;      // for a sensor type of one of these units
    QStringList afterRead;    // after the device reported a code of the family
    int firstCode;
    int lastCode;
};

const QList<UnitFamily>& UnitFamilies()
{
    static const QList<UnitFamily> families = {
        {{"℃", "℉", "K", "R"}, {"℃", "℉", "R", "K"}, 32, 35},
        {{"kΩ", "Ω", "MΩ"}, {"kΩ", "Ω", "MΩ"}, 161, 163},
        {{"mV", "V"}, {"mV", "V"}, 49, 50},
    };
    return families;
}

// How a value in a unit becomes a value in the unit of the graduation ranges.
struct UnitConversion {
    const char* unit;
    float (*toGraduationUnit)(float value);
};

constexpr UnitConversion kConversions[] = {
    {"℉", [](float v) { return (v - 32.0f) * 5.0f / 9.0f; }},      // to ℃
    {"K", [](float v) { return v - 273.15f; }},                    // to ℃
    {"R", [](float v) { return (v - 491.67f) * 5.0f / 9.0f; }},    // Rankine to ℃
    {"Ω", [](float v) { return v / 1000.0f; }},                    // to kΩ
    {"MΩ", [](float v) { return v * 1000.0f; }},                   // to kΩ
    {"V", [](float v) { return v * 1000.0f; }},                    // to mV
};

} // namespace

std::span<const CodeText> CedarPvUnitCodes()
{
    return kCedarPvUnits;
}

std::span<const CodeText> LarchPvUnitCodes()
{
    return kLarchPvUnits;
}

const char* DefaultPvUnit()
{
    return "℃";
}

QStringList LarchInitialPvUnits()
{
    return {"℃", "℉", "R", "K", "Ω", "kΩ", "MΩ", "mV", "V"};
}

QStringList LarchPvUnitsLike(const QString& unit)
{
    for (const UnitFamily& family : UnitFamilies()) {
        if (family.offered.contains(unit))
            return family.offered;
    }
    return {};
}

std::optional<QStringList> LarchPvUnitsOfCode(int code)
{
    for (const UnitFamily& family : UnitFamilies()) {
        if (code >= family.firstCode && code <= family.lastCode)
            return family.afterRead;
    }
    return std::nullopt;
}

float LarchToGraduationUnit(float value, const QString& unit)
{
    for (const UnitConversion& conversion : kConversions) {
        if (unit == QString::fromUtf8(conversion.unit))
            return conversion.toGraduationUnit(value);
    }
    return value;
}
