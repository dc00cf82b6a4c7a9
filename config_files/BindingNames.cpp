/*
 * Holds the fixed name lists: one list of accepted names per page or feature binding attribute of
 * a model version, tied to the record member it fills, plus the protocol names. IsBindingName
 * tests a name against any one of these lists.
 */
#include "BindingNames.h"

#include <algorithm>

namespace {

constexpr const char* kDevInfoPages[] = {
    "DevInfo_Maple_Zorv", "DevInfo_Cedar", "DevInfo_Birch", "DevInfo_Vesk_TMR",
    "DevInfo_Vesk_VMA",   "DevInfo_Larch", "DevInfo_Rowan", "DevInfo_Alder",
};
constexpr const char* kInputPages[] = {
    "Input_Maple_Zorv",   "InputInfo_Cedar", "InputInfo_Birch", "InputInfo_Vesk_TMR",
    "InputInfo_Vesk_VMA", "InputInfo_Larch", "InputInfo_Rowan", "InputInfo_Alder",
};
// Seven output names: there is no Vesk_VMA entry, and Rowan binds ComInfo_Rowan here.
constexpr const char* kOutputPages[] = {
    "Output_Maple_Zorv", "OutputInfo_Cedar", "OutputInfo_Birch",  "OutputInfo_Vesk_TMR",
    "OutputInfo_Larch",  "ComInfo_Rowan",    "OutputInfo_Alder",
};
constexpr const char* kCalibrationPages[] = {
    "SetCalibrate_Maple_Zorv", "SetCalibrate_Cedar", "SetCalibrate_Birch",
    "SetCalibrate_Larch",      "SetCalibrate_Rowan", "SetCalibrate_Alder",
};
constexpr const char* kDebugReadBackPages[] = {
    "DebugGetPara_Maple_Zorv", "DebugGetPara_Cedar", "DebugGetPara_Birch",
    "DebugGetPara_Larch",      "DebugGetPara_Rowan", "DebugGetPara_Alder",
};
// Only four families list a calculator page, and only three list a monitor page.
constexpr const char* kCalculatorPages[] = {
    "DebugCalculator_Maple_Zorv", "DebugCalculator_Cedar", "DebugCalculator_Birch", "DebugCalculator_Rowan",
};
constexpr const char* kMonitorPages[] = {
    "Monitor_Maple_Zorv", "Monitor_Cedar", "Monitor_Larch",
};
constexpr const char* kFeatures[] = {
    "Feature_Maple_Zorv", "Feature_Cedar", "Feature_Birch", "Feature_Larch", "Feature_Alder",
};
// These are not tied to a version field; ProtocolNames hands them out on their own.
constexpr const char* kProtocols[] = {
    "COMforRegular", "COMforCedar", "COMforModbusVesk", "COMforHART",
};

using V = ModelVersionRecord;
// Each entry couples the attribute text with the member pointer, so a caller can reach the field
// by attribute name. The spans come from the arrays above, whose sizes are known at compile time.
const BindingField kBindings[] = {
    {"typeDlgDevInfo", &V::typeDlgDevInfo, kDevInfoPages},
    {"typeDlgInput", &V::typeDlgInput, kInputPages},
    {"typeDlgOutput", &V::typeDlgOutput, kOutputPages},
    {"typeDlgSetCalibrate", &V::typeDlgSetCalibrate, kCalibrationPages},
    {"typeDlgDebugGetPara", &V::typeDlgDebugGetPara, kDebugReadBackPages},
    {"typeDlgDebugCalculator", &V::typeDlgDebugCalculator, kCalculatorPages},
    {"typeDlgMonitorOutput", &V::typeDlgMonitorOutput, kMonitorPages},
    {"typeFeature", &V::typeFeature, kFeatures},
};

} // namespace

std::span<const BindingField> PageAndFeatureBindings()
{
    return kBindings;
}

std::span<const char* const> ProtocolNames()
{
    return kProtocols;
}

bool IsBindingName(std::span<const char* const> names, const QString& name)
{
    // Compares exactly, case included: "comforcedar" does not match "COMforCedar".
    return std::any_of(names.begin(), names.end(), [&](const char* n) { return name == QLatin1String(n); });
}
