/*
 * Translates between the Maple devices' stored codes and what the pages show or choose, for
 * damping settings and device types with their texts. It also gives access to the current
 * sensor-type record and the sensor-type choice in the shared configuration data. Each lookup is a
 * linear search of a small constant table, with a fixed fallback when nothing matches.
 */
#include "ConfigMapleCodes.h"

#include "CConfigXmlData.h"
#include "Language.h"

#include <array>

namespace {

// The device code of each damping setting 0..9.
constexpr std::array kDampingCodes{2, 3, 4, 5, 6, 7, 8, 10, 12, 14};
constexpr int kDampingCodeOtherwise = 16;
constexpr int kDampingSettingOtherwise = 10;

struct DeviceType {
    int code;
    const char* chinese;
    const char* english;
    const char* inputType;
};

constexpr std::array kDeviceTypes{
    DeviceType{1, "热电阻型", "Thermal Res", "RTD"},
    DeviceType{2, "热电偶型", "Thermocouple", "TC"},
    DeviceType{3, "通用型", "Universal", "UniV"},
    DeviceType{4, "电位器", "Potentiometer", "R"},
    DeviceType{5, "毫伏", "Millivolt", "mV"},
};
constexpr int kDeviceTypeOtherwise = 1;

} // namespace

GraduationRecord& CurrentGraduation()
{
    return ConfigData().currentModel.currentGraduationMapleZorv;
}

// Settings outside 0..9, such as -1 or 10, store 16; setting 7 stores code 10.
int MapleDampingCode(int setting)
{
    if (setting < 0 || setting >= static_cast<int>(kDampingCodes.size()))
        return kDampingCodeOtherwise;
    return kDampingCodes[static_cast<size_t>(setting)];
}

// Searches the table by code: code 10 reads as "7", while 16 or any code not in the table reads as
// "10".
QString MapleDampingText(int code)
{
    for (size_t setting = 0; setting < kDampingCodes.size(); ++setting) {
        if (kDampingCodes[setting] == code)
            return QString::number(setting);
    }
    return QString::number(kDampingSettingOtherwise);
}

// An unlisted input kind, an empty one included, gets code 1, the thermal resistance type.
int MapleDeviceTypeCode(const QString& inputType)
{
    for (const DeviceType& type : kDeviceTypes) {
        if (inputType == QLatin1String(type.inputType))
            return type.code;
    }
    return kDeviceTypeOtherwise;
}

QString MapleDeviceTypeText(int code)
{
    for (const DeviceType& type : kDeviceTypes) {
        if (type.code == code)
            return Tr(type.english, type.chinese);
    }
    return Tr("Unknown", "类型未知");
}

GraduationChoice MapleGraduations()
{
    const CConfigXmlData& data = ConfigData();
    return GraduationChoice(data.graduationMapleZorv, data.currentModel.SMapleZorv.inputType);
}
