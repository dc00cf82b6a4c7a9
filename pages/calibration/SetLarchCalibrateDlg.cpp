/*
 * Implements the Larch page's input points and builds the page. The resistance point looks up its
 * measuring setting and store address in kRanges, using the range combo's current index, which
 * follows the ResistanceRange order. The millivolt point always measures in the thermocouple
 * category and stores at one fixed address. Both saves write the value as a float and commit only
 * after a successful write. The constructor builds the range combo, the output type combo, the
 * point and read-back rows and the fixed-output panel. OnRangeChanged keeps the resistance caption
 * and the millivolt point in step with the chosen range.
 */
#include "SetLarchCalibrateDlg.h"

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "FixedOutputCommands.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>

#include <iterator>
#include <optional>

namespace {

// The configured model's input type. Only "TC" is compared here; the other checks go through
// LarchReadBacks::IsPresent.
const QString& InputType()
{
    return ConfigData().currentModel.SCedar.inputType;
}

// Input categories of the device (register 2) and potentiometer ranges (register 3).
constexpr quint8 kSensorCategory = 0;
constexpr quint8 kThermocoupleCategory = 1;
constexpr quint8 kPotentiometerCategory = 3;
constexpr quint8 k10kRange = 0;
constexpr quint8 k1kRange = 1;

// By resistance range: what the measurement switches to, where the value is kept, the
// button caption.
struct RangeRow {
    quint8 category;
    std::optional<quint8> range;
    int store;
    const char* caption;
};
// Indexed by combo index in ResistanceRange order: 0 is the sensor, 1 the 10 kΩ potentiometer, 2
// the 1 kΩ potentiometer. Example: index 1 measures in category 3, range 0, and stores at 88.
const RangeRow kRanges[] = {
    {kSensorCategory, std::nullopt, 92, "300.1Ω"},
    {kPotentiometerCategory, k10kRange, 88, "10k"},
    {kPotentiometerCategory, k1kRange, 132, "1k"},
};
// Without a range chosen the value goes where the 1 kΩ range keeps it.
constexpr int kStoreWithoutRange = 132;
constexpr int kMillivoltStore = 84;

// Rejects -1 (no combo, or no current item) and any index past the end of the table.
bool IsRange(int index)
{
    return index >= 0 && index < static_cast<int>(std::size(kRanges));
}

} // namespace

bool SetLarchCalibrateDlg::s_selectAllPoints = true;
bool SetLarchCalibrateDlg::s_selectAllVariables = false;

// ---- Calibration points ----

int SetLarchCalibrateDlg::CObjCaliRtd::Range() const
{
    // Stays -1 until the constructor hands the combo over in selectorCtrl.
    return selectorCtrl ? selectorCtrl->currentIndex() : -1;
}

LarchMeasuredPoint::Setting SetLarchCalibrateDlg::CObjCaliRtd::MeasuringSetting() const
{
    // An index outside the table gives the default Setting.
    if (!IsRange(Range()))
        return {};
    const RangeRow& row = kRanges[Range()];
    return {row.category, row.range};
}

bool SetLarchCalibrateDlg::CObjCaliRtd::SaveValue(CCommManager* manager)
{
    // Example: index 2 stores at 132, and so does a point with no valid range.
    const int address = IsRange(Range()) ? kRanges[Range()].store : kStoreWithoutRange;
    return manager->WriteCedarFloat(address, CedarCommand::kWriteDword, ValueAsFloat()) && Commit(manager);
}

LarchMeasuredPoint::Setting SetLarchCalibrateDlg::CObjCaliMV::MeasuringSetting() const
{
    // Always the thermocouple category, whatever the range combo shows.
    return {kThermocoupleCategory, std::nullopt};
}

bool SetLarchCalibrateDlg::CObjCaliMV::SaveValue(CCommManager* manager)
{
    return manager->WriteCedarFloat(kMillivoltStore, CedarCommand::kWriteDword, ValueAsFloat()) && Commit(manager);
}

// ---- The page ----

namespace {

using SelectAllToggle = CMySettingDlgST::SelectAllToggle;
using ToggleGroup = CMySettingDlgST::ToggleGroup;

const SelectAllToggle kSelectPoints{ToggleGroup::Points, &SetLarchCalibrateDlg::s_selectAllPoints, "全不选",
                                    "全不选", "全部选中"};
const SelectAllToggle kSelectVariables{ToggleGroup::Variables, &SetLarchCalibrateDlg::s_selectAllVariables,
                                       "全部选中", "全部选中", "全不选"};

} // namespace

// m_hasMillivolts is set in the initialiser list because both the millivolt row and OnRangeChanged
// read it.
SetLarchCalibrateDlg::SetLarchCalibrateDlg(CCommManager* manager, QWidget* parent)
    : CalibrationPage(manager, parent, kSelectPoints),
      m_hasMillivolts(LarchReadBacks::IsPresent(LarchReadBacks::Quantity::Millivolts, InputType()))
{
    using LarchReadBacks::IsPresent;
    using LarchReadBacks::Quantity;

    QGridLayout* input = AddPointGroup(QStringLiteral("输入标定"));
    QGridLayout* output = AddPointGroup(QStringLiteral("输出标定"));
    rangeCombo = new QComboBox(input->parentWidget());
    rangeCombo->addItem(QStringLiteral("热电阻、热电偶"));
    // A thermocouple model has no potentiometer input.
    if (InputType() != QLatin1String("TC"))
        rangeCombo->addItems({QStringLiteral("电位器0-10k"), QStringLiteral("电位器0-1k")});
    // Index 0 is the sensor entry, matching kRanges[0]. On a TC model it is the only entry, so the
    // potentiometer rows of the table are never chosen.
    rangeCombo->setCurrentIndex(kSensor);
    input->addWidget(rangeCombo, 0, 0);
    // Hands the combo to the resistance point, whose Range, MeasuringSetting and SaveValue read
    // its current index.
    caliRtd.selectorCtrl = rangeCombo;
    outputTypeCombo = CedarOutputPoint::AddOutputTypeCombo(output, cali4mA, cali20mA);

    AddPointRows({
        {&caliRtd, "CaliRtd", "电阻标定", "300.1Ω", input},
        {&caliMV, "CaliMV", "毫伏标定", "100mV", input, m_hasMillivolts},
        {&cali4mA, "Cali4mA", "电流4mA标定", "4mA", output},
        {&cali20mA, "Cali20mA", "电流20mA标定", "20mA", output},
    });
    // Connected only after the rows are added, because the handler uses the resistance point's
    // button and the millivolt point's check box.
    connect(rangeCombo, &QComboBox::currentIndexChanged, this, &SetLarchCalibrateDlg::OnRangeChanged);

    AddReadBackGroup(
        QStringLiteral("参数上传"),
        {
            {&getValueCH1AD, "GetValueCH1AD", "CH1AD码值上传", "CH1", nullptr},
            {&getValueCH2AD, "GetValueCH2AD", "CH2AD码值上传", "CH2", nullptr},
            {&getValueAlarm, "GetValueAlarm", "告警状态上传", "告警", nullptr},
            {&getValuePV, "GetValuePV", "温度上传", "温度", "℃"},
            {&getValueRtd, "GetValueRtd", "RTD上传", "阻值", "Ω"},
            {&getValueMV, "GetValueMV", "MV上传", "毫伏", "mV", IsPresent(Quantity::Millivolts, InputType())},
            {&getValueCJC, "GetValueCJC", "CJC上传", "冷端", "℃", IsPresent(Quantity::ColdJunction, InputType())},
            {&getValueOut, "GetValueOut", "输出上传", "电流", "mA"},
        },
        kSelectVariables);
    AddFixedOutput(FixedOutputCommands::Cedar());
    InitialiseSelections();
}

void SetLarchCalibrateDlg::OnRangeChanged(int index)
{
    // Index -1, which the combo sends when it has no current item, is ignored.
    if (!IsRange(index))
        return;
    caliRtd.actionButton->setText(QString::fromUtf8(kRanges[index].caption));
    // Without a millivolt point there is nothing to tick, hide or show.
    if (!m_hasMillivolts)
        return;
    // Example: choosing the 10 kΩ potentiometer unticks and hides the millivolt row. Returning to
    // the sensor range ticks and shows it again.
    const bool sensor = index == kSensor;
    caliMV.labelCheck->setChecked(sensor);
    caliMV.ShowObj(sensor);
}
