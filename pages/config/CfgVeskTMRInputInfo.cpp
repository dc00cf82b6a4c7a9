/*
 * Builds the Vesk relay input page from the relay type's register map and link, with the sensor
 * type driving the rest of the page. Choosing a sensor on screen, reading it from the device or
 * writing it to the device all refill the wiring combo as needed and switch the unit labels of
 * hysteresis and both alarms between ℃ and Ω. Those labels then decide each value's scaling and
 * limits. A relay without a sensor-type register offers PT100 alone. CheckAll adds a cross check
 * of the alarms after the per-parameter checks.
 */
#include "CfgVeskTMRInputInfo.h"

#include "CrtNumber.h"
#include "Language.h"
#include "VeskLinks.h"
#include "VeskPagesLog.h"
#include "VeskRelayMap.h"

#include <QComboBox>
#include <QLabel>

namespace {

const QString kPt100 = QStringLiteral("PT100");
const QString kPtc = QStringLiteral("PTC");
const QString kDegrees = QStringLiteral("℃");
const QString kOhms = QStringLiteral("Ω");
constexpr int kSensorPt100 = 1;
constexpr int kSensorPtc = 2;
constexpr char kUnknownCode[] = "未知";  // in both languages

constexpr CodeText kWirings[] = {{2, "2-Wiring"}, {3, "3-Wiring"}, {4, "4-Wiring"}};
constexpr int kTwoWire = 2;

// The smallest span between the alarms.
constexpr float kMinimumDegrees = 20.0f;
constexpr float kMinimumOhms = 200.0f;

// Keeps table order. For a PTC only the 2-Wiring row passes, so a PTC list has one item and a
// PT100 list three; SensorOnDevice relies on these counts.
QStringList WiringTexts(bool pt100)
{
    QStringList texts;
    for (const CodeText& wiring : kWirings) {
        if (pt100 || wiring.code == kTwoWire)
            texts << QString::fromUtf8(wiring.english);
    }
    return texts;
}

} // namespace

CfgVeskTMRInputInfo::CfgVeskTMRInputInfo(CCommManager* manager, QWidget* parent)
    : CfgVeskTMRInputInfo(manager, VeskRelayMapOf(CurrentVeskType()), VeskRelaySettingsLink(CurrentVeskType()), parent)
{
}

CfgVeskTMRInputInfo::CfgVeskTMRInputInfo(CCommManager* manager, const VeskRelayMap& map, const ModbusLink& link,
                                         QWidget* parent)
    : CConfigPage(manager, kRefusalCaption, parent),
      m_sensorType(*this, link, map.sensorType),
      m_wiring(ModbusRegister(link, map.wiring)),
      m_powerupDelay(ModbusRegister(link, map.powerupDelay)),
      m_hysteresis(ModbusRegister(link, map.hysteresis)),
      m_alarmUpper(ModbusRegister(link, map.alarmUpper)),
      m_alarmLower(ModbusRegister(link, map.alarmLower))
{
    SetTitles("输入", "Input");
    QStringList sensors{kPt100};
    // Only a relay with a sensor-type register offers PTC.
    if (map.sensorType)
        sensors << kPtc;
    QComboBox* sensor = AddCombo(m_sensorType, {"SensorType", "传感器类型", "Sensor Type"}, sensors);
    // Starts with the three PT100 wirings; a PTC read or choice later cuts the list down.
    AddCombo(m_wiring, {"Wiring", "接线方式", "Connection Mode"}, WiringTexts(true));
    AddEdit(m_powerupDelay, {"PowerupDelay", "上电延时", "Power-up Delay"}, kInputDecimal, "s");
    AddEdit(m_hysteresis, {"Hysteresis", "磁滞", "Hysteresis"}, kInputDecimal, "℃");
    AddEdit(m_alarmUpper, {"AlarmUpper", "报警上限", "Upper Alarm"}, kInputDecimal, "℃");
    AddEdit(m_alarmLower, {"AlarmLower", "报警下限", "Lower Alarm"}, kInputDecimal, "℃");
    // In Qt, activated fires only on a user choice, so changes made by uploads reach the page
    // through SensorOnDevice instead.
    connect(sensor, &QComboBox::activated, this, &CfgVeskTMRInputInfo::OnSensorActivated);
    CheckAllBoxes(true);
}

bool CfgVeskTMRInputInfo::CheckAll()
{
    // The cross checks run only once each value has passed its own check.
    if (!CConfigPage::CheckAll())
        return false;
    // The value texts, also of an alarm that is not ticked.
    const auto upper = static_cast<float>(CrtToDouble(m_alarmUpper.valueText));
    const auto lower = static_cast<float>(CrtToDouble(m_alarmLower.valueText));
    // Example: upper 100 and lower 90 pass the order test but fail the 20 ℃ span, and in Ω they
    // fail the 200 Ω span.
    if (lower > upper)
        return RefusePage(IsEnglish() ? QStringLiteral("Upper Alarm is lower than Lower Alarm")
                                      : m_alarmUpper.nameChinese + QStringLiteral("不得低于") + m_alarmLower.nameChinese);
    // The upper alarm's label decides the minimum span; SetUnits always switches all three labels
    // together.
    if (m_alarmUpper.IsTemperature()) {
        if (upper - lower < kMinimumDegrees)
            return RefusePage(Tr("Range shall not be less than 20℃", "量程为不得小于20℃"));
    } else if (upper - lower < kMinimumOhms) {
        return RefusePage(Tr("Range shall not be less than 200Ω", "量程为不得小于200Ω"));
    }
    return true;
}

void CfgVeskTMRInputInfo::OnSensorActivated(int index)
{
    RefreshTreeItem(m_sensorType.keyName);
    // The numbers in the edits stay as typed: only their unit changes.
    ShowSensor(index == 0);
}

void CfgVeskTMRInputInfo::ShowSensor(bool pt100)
{
    FillWirings(pt100);
    SetUnits(pt100 ? kDegrees : kOhms);
}

void CfgVeskTMRInputInfo::SensorOnDevice(int code)
{
    const int wirings = m_wiring.comboCtrl->count();
    // A one-item list is the PTC list and a three-item list the PT100 list, so the combo is
    // refilled only when it does not match the sensor; a matching list keeps its selection.
    if (code == kSensorPt100) {
        if (wirings == 1)
            FillWirings(true);
        SetUnits(kDegrees);
    } else if (code == kSensorPtc) {
        if (wirings == 3)
            FillWirings(false);
        SetUnits(kOhms);
    }
}

void CfgVeskTMRInputInfo::FillWirings(bool pt100)
{
    QComboBox* wiring = m_wiring.comboCtrl;
    wiring->clear();
    wiring->addItems(WiringTexts(pt100));
    // A refill drops the previous choice and selects the first row, which is 2-Wiring in both
    // lists.
    wiring->setCurrentIndex(0);
}

void CfgVeskTMRInputInfo::SetUnits(const QString& unit)
{
    // IsTemperature reads these labels back, so they set the scaling and limits of the next
    // transfer or check.
    for (CTemperatureOrResistance* value :
         std::initializer_list<CTemperatureOrResistance*>{&m_hysteresis, &m_alarmUpper, &m_alarmLower})
        value->unitCtrl->setText(unit);
}

// ---- Parameters ----

CfgVeskTMRInputInfo::CObjSensorType::CObjSensorType(CfgVeskTMRInputInfo& page, const ModbusLink& link,
                                                    std::optional<int> address)
    : m_page(page)
{
    if (address)
        m_register.emplace(link, *address);
}

bool CfgVeskTMRInputInfo::CObjSensorType::Upload(CCommManager* manager)
{
    // With no register the value is always PT100 and the page is not changed.
    if (!m_register) {
        valueText = kPt100;
        return true;
    }
    quint16 code = 0;
    if (!m_register->Read(*manager, code))
        return false;
    // Read before the wiring and the values whose unit it decides (page order).
    if (code == kSensorPt100) {
        valueText = kPt100;
    } else if (code == kSensorPtc) {
        valueText = kPtc;
    } else {
        qCInfo(lcVeskPages) << "sensor type code" << code << "is neither PT100 nor PTC";
        valueText = QString::fromUtf8(kUnknownCode);
    }
    // For a code that is neither sensor, the page keeps its wirings and units.
    m_page.SensorOnDevice(code);
    return true;
}

bool CfgVeskTMRInputInfo::CObjSensorType::Download(CCommManager* manager)
{
    // With no register nothing is written and the step succeeds.
    if (!m_register)
        return true;
    // The values transferred after the sensor are in its unit, also when the sensor was set
    // by a parameter file or a remote command rather than chosen on the page.
    if (valueText == kPt100) {
        if (!m_register->Write(*manager, kSensorPt100))
            return false;
        m_page.SensorOnDevice(kSensorPt100);
        return true;
    }
    if (!m_register->Write(*manager, kSensorPtc))
        return false;
    // The units are set directly because the wiring list is refilled unconditionally just below,
    // whatever its current count.
    m_page.SetUnits(kOhms);
    // A PTC is wired with two wires: the device is told so at once, whatever the wiring
    // parameter says or whether it is ticked.
    m_page.FillWirings(false);
    CObjWiring& wiring = m_page.m_wiring;
    // The single 2-Wiring item is copied from the screen into the value, then checked and written.
    // A failure is only logged, and the sensor write still counts as succeeded.
    wiring.ScreenToValue();
    if (!wiring.CheckValue() || !wiring.Download(manager))
        qCInfo(lcVeskPages) << "two-wire setting after PTC not written";
    return true;
}

CfgVeskTMRInputInfo::CObjWiring::CObjWiring(const ModbusRegister& reg)
    : CModbusCodeCombo(reg, kWirings, {.english = kUnknownCode, .code = kTwoWire})
{
}

CfgVeskTMRInputInfo::CTemperatureOrResistance::CTemperatureOrResistance(const ModbusRegister& reg, const Limits& limits)
    : CModbusWordEdit(reg, Sign::Signed, {10.0f, "%.1f"}), m_limits(limits)
{
}

bool CfgVeskTMRInputInfo::CTemperatureOrResistance::IsTemperature() const
{
    // A value without a unit label counts as a resistance.
    return unitCtrl && unitCtrl->text() == kDegrees;
}

WordScaling CfgVeskTMRInputInfo::CTemperatureOrResistance::CurrentScaling() const
{
    // In tenths of ℃, 25.3 ℃ travels as 253; in Ω the scale is 1 and whole numbers are shown.
    return IsTemperature() ? WordScaling{10.0f, "%.1f"} : WordScaling{1.0f, "%d"};
}

bool CfgVeskTMRInputInfo::CTemperatureOrResistance::CheckValue()
{
    // Maximum comes first. For the alarms, a temperature is checked against -200 and 850 ℃, and a
    // resistance against 0 and 4000 Ω.
    if (IsTemperature())
        return CheckRange(m_limits.maxDegrees, m_limits.minDegrees, QString::number(m_limits.maxDegrees),
                          QString::number(m_limits.minDegrees));
    return CheckRange(m_limits.maxOhms, 0, QString::number(m_limits.maxOhms), QStringLiteral("0"));
}

CfgVeskTMRInputInfo::CObjHysteresis::CObjHysteresis(const ModbusRegister& reg)
    : CTemperatureOrResistance(reg, {.maxDegrees = 50, .minDegrees = 0, .maxOhms = 500})
{
}

CfgVeskTMRInputInfo::CObjAlarmUpper::CObjAlarmUpper(const ModbusRegister& reg)
    : CTemperatureOrResistance(reg, {.maxDegrees = 850, .minDegrees = -200, .maxOhms = 4000})
{
}

CfgVeskTMRInputInfo::CObjAlarmLower::CObjAlarmLower(const ModbusRegister& reg)
    : CTemperatureOrResistance(reg, {.maxDegrees = 850, .minDegrees = -200, .maxOhms = 4000})
{
}
