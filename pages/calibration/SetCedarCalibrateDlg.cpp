/*
 * Implements the Cedar calibration page. Each point's Calibrate reads raw words from the device
 * through the CCommManager, turns them into a coefficient, a supply voltage or a checksum, and
 * passes the text to ShowValue, or refuses the reading with a message. The SaveValue overrides
 * write a value and then Commit it, and the commit runs only when the write succeeded. The
 * configured model's input type, read through InputType, decides which divisor the resistance
 * point uses and which rows the constructor shows. The constructor builds the groups, registers
 * the point and read-back rows, adds the fixed-output panel and then initialises the selections.
 */
#include "SetCedarCalibrateDlg.h"

#include "CCommManager.h"
#include "CedarCommands.h"
#include "CConfigXmlData.h"
#include "CalibrationLog.h"
#include "CedarCodes.h"
#include "CrtNumber.h"
#include "FixedOutputCommands.h"
#include "Language.h"

#include <QGridLayout>
#include <QThread>

#include <optional>

namespace {

// These are the device addresses the points read. The two channel code addresses are the same ones
// the CH1 and CH2 code read-backs in the header use.
constexpr int kChannel1Code = 116;
constexpr int kChannel2Code = 120;
constexpr int kMaster12VReading = 168;
constexpr int kMaster3VReading = 170;
constexpr int kDiagnosisSwitch = 98;

// Volts per converter count: 2.5 V over 4096 counts. Each divider scales the converter voltage
// back up to the supply's voltage.
constexpr double kConverterVolts = 2.5 / 4096;
constexpr double k12VDivider = 9.5;
constexpr double k3VDivider = 3.0;

const QString kRtd = QStringLiteral("RTD");
const QString kThermocouple = QStringLiteral("TC");

// The input type of the configured model, compared below against "RTD" and "TC". Any other value
// keeps both input points on the page but leaves the resistance point without a divisor.
const QString& InputType()
{
    return ConfigData().currentModel.SCedar.inputType;
}

// Formats a coefficient or a voltage with three decimals, as in "299.322".
QString ThreeDecimals(float value)
{
    return QString::asprintf("%.3f", static_cast<double>(value));
}

// The supply voltage behind a converter reading of the master (divider ratio given).
float SupplyVolts(quint16 reading, double divider)
{
    // Example: a 12 V reading of 2070 gives 2070 × 2.5 / 4096 × 9.5 ≈ 12.003 V. A 3.3 V reading of
    // 1802 with divider 3 gives ≈ 3.300 V.
    return static_cast<float>(reading * kConverterVolts * divider);
}

} // namespace

bool SetCedarCalibrateDlg::s_selectAllPoints = true;
bool SetCedarCalibrateDlg::s_selectAllVariables = false;

// ---- Calibration points ----

bool SetCedarCalibrateDlg::CObjCaliRtd::Calibrate(CCommManager* manager)
{
    // Both channel codes must read. A failed read returns false and nothing is shown.
    quint32 channel1 = 0;
    quint32 channel2 = 0;
    if (!manager->ReadCedarDword(kChannel1Code, CedarCommand::kReadDword, channel1)
        || !manager->ReadCedarDword(kChannel2Code, CedarCommand::kReadDword, channel2))
        return false;
    // An RTD is measured against the reference on both channels, a thermocouple model's
    // reference resistor on channel 1 alone. The device's words are compared as signed.
    std::optional<qint32> divisor;
    // For an RTD the divisor is 2 × channel 2 − channel 1, computed unsigned. When channel 1
    // exceeds twice channel 2, the wrapped result turns negative after the cast, and the check
    // below refuses it.
    if (InputType() == kRtd)
        divisor = static_cast<qint32>(2 * channel2 - channel1);
    else if (InputType() == kThermocouple)
        divisor = static_cast<qint32>(channel1);
    // The check refuses an empty divisor (input type neither RTD nor TC), zero, a negative value,
    // or any value up to 10.
    if (!divisor || *divisor <= 10)
        return RefuseReading(QStringLiteral("标定除数过小，请检查接线！"));
    // An open sensor drives channel 1 to full scale: no span is left to scale the reference
    // by, and the unsigned difference would wrap into a huge coefficient.
    if (channel1 >= kFullScaleCode)
        return RefuseReading(Tr("Channel 1 reading is at full scale (open sensor?), please check the wiring!",
                                "通道1码值已达满量程（传感器断线？），请检查接线！"));
    // Example: channel 1 = 4000000 and channel 2 = 4200000 on an RTD model give divisor 4400000
    // and span 4388592. The coefficient is 4388592 × 300.1 / 4400000 ≈ 299.322.
    const quint32 span = kFullScaleCode - channel1;
    const auto coefficient = static_cast<float>(span * kReferenceOhms / *divisor);
    qCInfo(lcCalibration) << "resistance coefficient from" << channel1 << channel2 << "=" << coefficient;
    return ShowValue(ThreeDecimals(coefficient));
}

bool SetCedarCalibrateDlg::CObjCaliMV::Calibrate(CCommManager* manager)
{
    quint32 channel2 = 0;
    if (!manager->ReadCedarDword(kChannel2Code, CedarCommand::kReadDword, channel2))
        return false;
    // Codes below 10000 are refused, since they would give a coefficient above 83885.92. Example:
    // channel 2 = 8388592 gives 838859200 / 8388592 = 100, shown as "100.000000".
    if (channel2 < 10000)
        return RefuseReading(QStringLiteral("标定值溢出，请检查mV输入信号！"));
    const auto coefficient = static_cast<float>(kMillivoltConstant / channel2);
    qCInfo(lcCalibration) << "millivolt coefficient from" << channel2 << "=" << coefficient;
    return ShowValue(QString::asprintf("%f", static_cast<double>(coefficient)));
}

bool SetCedarCalibrateDlg::CObjCaliMasterVCC12V::Calibrate(CCommManager* manager)
{
    // Drives the output at 12.0 before measuring. A failed write ends the step before the wait.
    if (!manager->WriteCedarFloat(0, CedarCommand::kFixedOutput, 12.0f))
        return false;
    // The supply is loaded by the fixed output; the technician waits with the page.
    QThread::msleep(kSupplySettleMs);
    quint16 reading = 0;
    if (!manager->ReadCedarWord(kMaster12VReading, CedarCommand::kReadWord, reading))
        return false;
    return ShowValue(ThreeDecimals(SupplyVolts(reading, k12VDivider)));
}

bool SetCedarCalibrateDlg::CObjCaliMasterVCC3V::Calibrate(CCommManager* manager)
{
    // Unlike the 12 V point, this point reads at once, with no fixed output and no settling wait.
    quint16 reading = 0;
    if (!manager->ReadCedarWord(kMaster3VReading, CedarCommand::kReadWord, reading))
        return false;
    return ShowValue(ThreeDecimals(SupplyVolts(reading, k3VDivider)));
}

bool SetCedarCalibrateDlg::CedarChecksumPoint::Calibrate(CCommManager* manager)
{
    quint16 checksum = 0;
    // Reads the checksum where the device computes it and shows it in decimal.
    if (!manager->ReadCedarWord(m_readAddress, CedarCommand::kReadWord, checksum))
        return false;
    return ShowValue(QString::asprintf("%d", checksum));
}

bool SetCedarCalibrateDlg::CedarChecksumPoint::SaveValue(CCommManager* manager)
{
    // The typed text is parsed and narrowed to 16 bits, so a value above 65535 keeps only its low
    // 16 bits. The store is committed only when the write succeeded.
    const auto checksum = static_cast<quint16>(CrtToLong(valueText));
    return manager->WriteCedarWord(m_storeAddress, CedarCommand::kWriteWord, checksum) && Commit(manager);
}

bool SetCedarCalibrateDlg::CObjCaliDiagnoseOpen::SaveValue(CCommManager* manager)
{
    // Writes 1 to the diagnosis switch and commits. The outcome is shown in the value field
    // whether or not it worked, and is also returned to the save.
    const bool opened = manager->WriteCedarByte(kDiagnosisSwitch, CedarCommand::kWriteByte, 1) && Commit(manager);
    ShowValue(opened ? QStringLiteral("内部诊断已开启") : QStringLiteral("诊断开启失败"));
    return opened;
}

// ---- Read-back values ----

SetCedarCalibrateDlg::CObjGetValueDiagnosis::CObjGetValueDiagnosis() : CedarStateReadBack(Diagnosis()) {}

SetCedarCalibrateDlg::CObjGetValueAlarm::CObjGetValueAlarm()
    : CedarStateReadBack(Alarm(AlarmTable::Calibration))
{
}

// ---- The page ----

namespace {

using SelectAllToggle = CMySettingDlgST::SelectAllToggle;
using ToggleGroup = CMySettingDlgST::ToggleGroup;

// The points' select-all toggle, bound to s_selectAllPoints, goes to the page base. The variables'
// toggle goes to the read-back group below.
const SelectAllToggle kSelectPoints{ToggleGroup::Points, &SetCedarCalibrateDlg::s_selectAllPoints, "全不选",
                                    "全不选", "全部选中"};
const SelectAllToggle kSelectVariables{ToggleGroup::Variables, &SetCedarCalibrateDlg::s_selectAllVariables,
                                       "全部选中", "全部选中", "全不选"};

} // namespace

SetCedarCalibrateDlg::SetCedarCalibrateDlg(CCommManager* manager, QWidget* parent)
    : CalibrationPage(manager, parent, kSelectPoints)
{
    // An RTD model shows only the resistance point and a TC model only the millivolt point. Any
    // other input type shows both.
    const bool hasRtd = InputType() != kThermocouple;
    const bool hasMillivolt = InputType() != kRtd;

    QGridLayout* input = AddPointGroup(QStringLiteral("输入标定"));
    QGridLayout* diagnosis = AddPointGroup(QStringLiteral("诊断标定"));
    QGridLayout* output = AddPointGroup(QStringLiteral("输出标定"));
    // The output type combo is tied to both output points before their rows are added.
    outputTypeCombo = CedarOutputPoint::AddOutputTypeCombo(output, cali4mA, cali20mA);

    // Rows without a visibility flag are always added. The diagnosis switch gets no button caption
    // (nullptr), since it acts only when the page saves.
    AddPointRows({
        {&caliRtd, "CaliRtd", "电阻标定", "300.1Ω", input, hasRtd},
        {&caliMV, "CaliMV", "毫伏标定", "100mV", input, hasMillivolt},
        {&caliMasterVCC12V, "CaliMasterVCC12V", "主机12V电源标定", "主机12V电源", diagnosis},
        {&caliMasterVCC3V, "CaliMasterVCC3V", "主机3.3V电源标定", "主机3.3V电源", diagnosis},
        {&caliSlaverFlashCRC, "CaliSlaverFlashCRC", "从机flashCRC标定", "从机flash校验", diagnosis},
        {&caliMasterFlashCRC, "CaliMasterFlashCRC", "主机flashCRC校验标定", "主机flash校验", diagnosis},
        {&cali4mA, "Cali4mA", "电流4mA标定", "4mA", output},
        {&cali20mA, "Cali20mA", "电流20mA标定", "20mA", output},
        {&caliDiagnoseOpen, "CaliDiagnoseOpen", "诊断开关", nullptr, diagnosis},
    });
    // The millivolt and cold-junction read-backs follow the same hasMillivolt flag as the
    // millivolt point, so an RTD model leaves them out.
    AddReadBackGroup(QStringLiteral("参数上传"),
                     {
                         {&getValueCH1AD, "GetValueCH1AD", "CH1AD码值上传", "CH1", nullptr},
                         {&getValueCH2AD, "GetValueCH2AD", "CH2AD码值上传", "CH2", nullptr},
                         {&getValueDiagnosis, "GetValueDiagnosis", "诊断信息上传", "诊断", nullptr},
                         {&getValueAlarm, "GetValueAlarm", "告警状态上传", "告警", nullptr},
                         {&getValuePV, "GetValuePV", "温度上传", "温度", "℃"},
                         {&getValueRtd, "GetValueRtd", "RTD上传", "阻值", "Ω"},
                         {&getValueMV, "GetValueMV", "MV上传", "毫伏", "mV", hasMillivolt},
                         {&getValueCJC, "GetValueCJC", "CJC上传", "冷端", "℃", hasMillivolt},
                         {&getValueOut, "GetValueOut", "输出上传", "电流", "mA"},
                     },
                     kSelectVariables);
    AddFixedOutput(FixedOutputCommands::Cedar());
    // Called last, after every point row, every read-back row and the fixed-output panel have been
    // added.
    InitialiseSelections();
}
