#include "ConfigMapleCodes.h"

#include "CConfigXmlData.h"
#include "DeviceWord.h"
#include "Language.h"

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

int MapleRangeWord(int inputTypeCode, double value)
{
    const RangeScaling& scaling = ScalingOf(inputTypeCode);
    const float scaled = (static_cast<float>(value) + scaling.shift) * scaling.factor;
    return DeviceWordFromScaled(scaled);
}

QString MapleRangeText(int inputTypeCode, int word)
{
    const RangeScaling& scaling = ScalingOf(inputTypeCode);
    const float value = static_cast<float>(word) / scaling.factor - scaling.shift;
    return QString::asprintf(scaling.format, static_cast<double>(value));
}

int MapleDampingCode(int setting)
{
    if (setting < 0 || setting >= static_cast<int>(kDampingCodes.size()))
        return kDampingCodeOtherwise;
    return kDampingCodes[static_cast<size_t>(setting)];
}

QString MapleDampingText(int code)
{
    for (size_t setting = 0; setting < kDampingCodes.size(); ++setting) {
        if (kDampingCodes[setting] == code)
            return QString::number(setting);
    }
    return QString::number(kDampingSettingOtherwise);
}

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
