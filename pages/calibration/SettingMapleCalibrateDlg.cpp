/*
 * Builds the Maple calibration page, whose rows depend on the model's inputType ("mV", "TC",
 * "UniV", "RTD", "R") and numOfCH layout ("1In1Out", "2In2Out", others). The helpers in the
 * anonymous namespace ask MapleCalibrationPoint::Model() on every call. As a result, the
 * constructor fixes which rows exist, while the Applies and Address overrides of the read-backs
 * follow the model at the moment they run. Each output channel gets a range combo that relabels
 * its two buttons. RunCalibration gives coefficient points a pause and a restore-on-failure path,
 * and hands every other point to the base page.
 */
#include "SettingMapleCalibrateDlg.h"

#include "CCommManager.h"
#include "FixedOutputCommands.h"
#include "MapleOutputStore.h"
#include "PauseSeam.h"
#include "RegularCommands.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>

#include <algorithm>

namespace {

const SMapleZorvBlock& Model()
{
    return MapleCalibrationPoint::Model();
}

// True when inputType equals any listed type; an empty list gives false.
bool InputIs(std::initializer_list<const char*> types)
{
    return std::any_of(types.begin(), types.end(),
                       [](const char* type) { return Model().inputType == QLatin1String(type); });
}

bool LayoutIs(const char* layout)
{
    return Model().numOfCH == QLatin1String(layout);
}

// True for every input type except "mV", so "TC" and "UniV" count as having resistance.
bool HasResistance()
{
    return !InputIs({"mV"});
}

// True for every input type except "RTD" and "R".
bool HasMillivolts()
{
    return !InputIs({"RTD", "R"});
}

bool HasColdJunction()
{
    return InputIs({"TC", "UniV"});
}

// The two cold-junction word registers and the scale and offset that turn their combined value
// into ℃.
constexpr int kColdJunctionFirst = 366;
constexpr int kColdJunctionSecond = 368;
constexpr double kColdJunctionScale = 256;
constexpr double kColdJunctionOffset = 300;

} // namespace

// The points flag starts set and the variables flag starts clear.
bool SettingMapleCalibrateDlg::s_selectAllPoints = true;
bool SettingMapleCalibrateDlg::s_selectAllVariables = false;

// ---- Calibration points ----

int SettingMapleCalibrateDlg::CObjCali4mACH1::StoreAddress() const
{
    // The 4 mA store address comes from MapleOutputStore when used, instead of the 320 given to
    // the constructor.
    return MapleOutputStore::FirstOutput().at4mA;
}

// ---- Read-back values ----

bool SettingMapleCalibrateDlg::CObjGetValueRtdCH1::Applies() const
{
    return HasResistance();
}

int SettingMapleCalibrateDlg::CObjGetValueRtdCH2::Address() const
{
    // On "2In2Out" channel 2 reads its own register 376; on any other layout it reads channel 1's
    // register 378.
    return LayoutIs("2In2Out") ? 376 : CObjGetValueRtdCH1::Address();
}

bool SettingMapleCalibrateDlg::CObjGetValueMVCH1::Applies() const
{
    return HasMillivolts();
}

bool SettingMapleCalibrateDlg::CObjGetValueMVCH2::Applies() const
{
    // Requires millivolt inputs and excludes only the "TC" input on a "2In2Out" layout.
    return HasMillivolts() && !(InputIs({"TC"}) && LayoutIs("2In2Out"));
}

int SettingMapleCalibrateDlg::CObjGetValueMVCH2::Address() const
{
    return LayoutIs("2In2Out") ? 380 : CObjGetValueMVCH1::Address();
}

bool SettingMapleCalibrateDlg::CObjGetValueCJCCH1::Applies() const
{
    return HasColdJunction();
}

bool SettingMapleCalibrateDlg::CObjGetValueCJCCH1::Read(CCommManager& manager)
{
    int first = 0;
    int second = 0;
    // Both words must be read; if either read fails, valueText keeps its old text and the
    // read-back reports false.
    if (!manager.ReadRegularParam(kColdJunctionFirst, RegularCommand::kRead, first)
        || !manager.ReadRegularParam(kColdJunctionSecond, RegularCommand::kRead, second))
        return false;
    // On an Aducm361 the second register holds the high word; otherwise the first does. E.g. high
    // 1, low 16640: (65536 + 16640) / 256 - 300 = 21.00 ℃.
    const double high = MapleCalibrationPoint::IsAducm361() ? second : first;
    const double low = MapleCalibrationPoint::IsAducm361() ? first : second;
    valueText = QString::asprintf("%.2f", (high * 65536 + low) / kColdJunctionScale - kColdJunctionOffset);
    return true;
}

bool SettingMapleCalibrateDlg::CObjGetValueCJCCH2::Applies() const
{
    // Channel 2's cold junction applies only off the "2In2Out" layout, and only where channel 1's
    // applies.
    return !LayoutIs("2In2Out") && CObjGetValueCJCCH1::Applies();
}

int SettingMapleCalibrateDlg::MapleCodeReadBack::Address() const
{
    // The second address is used only on "2In2Out"; for the channel 1 codes both addresses are
    // equal, so the layout makes no difference there.
    return LayoutIs("2In2Out") ? m_secondInputAddress : m_address;
}

// ---- The page ----

namespace {

using SelectAllToggle = CMySettingDlgST::SelectAllToggle;
using ToggleGroup = CMySettingDlgST::ToggleGroup;

const SelectAllToggle kSelectPoints{ToggleGroup::Points, &SettingMapleCalibrateDlg::s_selectAllPoints, "全不选",
                                    "全部选中", "全不选"};
const SelectAllToggle kSelectVariables{ToggleGroup::Variables, &SettingMapleCalibrateDlg::s_selectAllVariables,
                                       "全部选中", "全部选中", "全不选"};

// The output buttons' captions by range item.
struct RangeCaptions {
    const char* at4mA;
    const char* at20mA;
};
// Indexed by combo item, so this order must match the items added in AddRangeCombo: item 1 gives
// "1V" and "5V".
constexpr RangeCaptions kRangeCaptions[] = {{"4mA", "20mA"}, {"1V", "5V"}, {"2V", "10V"}};

} // namespace

SettingMapleCalibrateDlg::SettingMapleCalibrateDlg(CCommManager* manager, QWidget* parent)
    : CalibrationPage(manager, parent, kSelectPoints)
{
    // These flags are taken once at construction; a later change of model does not add or remove
    // rows on this page.
    const bool potentiometer = InputIs({"R"});
    const bool twoInputs = LayoutIs("2In2Out");
    // Any layout other than "1In1Out" counts as two outputs, including "2In2Out".
    const bool twoOutputs = !LayoutIs("1In1Out");
    const bool millivoltPoints = InputIs({"mV", "TC", "UniV"});

    QGridLayout* input = AddPointGroup(QStringLiteral("输入标定"));
    QGridLayout* output = AddPointGroup(QStringLiteral("输出标定"));
    // The combo takes the grid's next free row before the CH1 output rows are added.
    rangeComboCH1 = AddRangeCombo(output, "CH1", cali4mACH1, cali20mACH1);
    AddPointRows({
        {&caliRtdCH1, "CaliRtdCH1", "CH1电阻标定", potentiometer ? "CH1:10kΩ" : "CH1：300.1Ω", input, HasResistance()},
        {&caliRtdCH2, "CaliRtdCH2", "CH2电阻标定", potentiometer ? "CH2:10kΩ" : "CH2：300.1Ω", input,
         HasResistance() && twoInputs},
        {&caliMVCH1, "CaliMVCH1", "CH1毫伏标定", "CH1：100mV", input, millivoltPoints},
        {&caliMVCH2, "CaliMVCH2", "CH2毫伏标定", "CH2：100mV", input, millivoltPoints && twoInputs},
        {&cali4mACH1, "Cali4mACH1", "CH1电流4mA标定", "CH1：4mA", output},
        {&cali20mACH1, "Cali20mACH1", "CH1电流20mA标定", "CH1：20mA", output},
    });
    // With one output, channel 2's points get no rows and rangeComboCH2 stays null.
    if (twoOutputs) {
        rangeComboCH2 = AddRangeCombo(output, "CH2", cali4mACH2, cali20mACH2);
        AddPointRows({
            {&cali4mACH2, "Cali4mACH2", "CH2电流4mA标定", "CH2：4mA", output},
            {&cali20mACH2, "Cali20mACH2", "CH2电流20mA标定", "CH2：20mA", output},
        });
    }

    const char* resistanceUnit = potentiometer ? "kΩ" : "Ω";
    AddReadBackGroup(QStringLiteral("参数检验"),
                     {
                         {&getValueRtdCH1, "GetValueRtdCH1", "RTD上传CH1", "阻值CH1", resistanceUnit, HasResistance()},
                         {&getValueRtdCH2, "GetValueRtdCH2", "RTD上传CH2", "阻值CH2", resistanceUnit,
                          HasResistance() && twoOutputs},
                         {&getValueMVCH1, "GetValueMVCH1", "MV上传CH1", "毫伏CH1", "mV", millivoltPoints},
                         {&getValueMVCH2, "GetValueMVCH2", "MV上传CH2", "毫伏CH2", "mV", millivoltPoints && twoOutputs},
                         {&getValueCJCCH1, "GetValueCJCCH1", "CJC上传CH1", "冷端CH1", "℃", HasColdJunction()},
                         {&getValueCJCCH2, "GetValueCJCCH2", "CJC上传CH2", "冷端CH2", "℃",
                          HasColdJunction() && twoOutputs},
                         {&getValueOutCH1, "GetValueOutCH1", "输出上传CH1", "电流CH1", "mA"},
                         {&getValueOutCH2, "GetValueOutCH2", "输出上传CH2", "电流CH2", "mA", twoOutputs},
                         // Ticking a code only selects it for polling; its box stays disabled.
                         {&getAD1CH1, "GetAD1CH1", "AD1码值上传CH1", "AD1CH1", nullptr, true, false},
                         {&getAD2CH1, "GetAD2CH1", "AD2码值上传CH1", "AD2CH1", nullptr, true, false},
                         {&getAD1CH2, "GetAD1CH2", "AD1码值上传CH2", "AD1CH2", nullptr, twoOutputs, false},
                         {&getAD2CH2, "GetAD2CH2", "AD2码值上传CH2", "AD2CH2", nullptr, twoOutputs, false},
                     },
                     kSelectVariables);
    // The fixed-output panel is added after both groups and before the selections are initialised.
    AddFixedOutput(FixedOutputCommands::Maple());
    InitialiseSelections();
}

QComboBox* SettingMapleCalibrateDlg::AddRangeCombo(QGridLayout* grid, const char* channel, MapleOutputPoint& at4mA,
                                                   MapleOutputPoint& at20mA)
{
    // Parenting the combo to the grid's widget lets Qt's parent tree own and delete it.
    auto* combo = new QComboBox(grid->parentWidget());
    combo->addItems({QStringLiteral("0/4-20mA"), QStringLiteral("0/1-5V"), QStringLiteral("0/2-10V")});
    combo->setCurrentIndex(0);
    grid->addWidget(combo, grid->rowCount(), 0);
    // Both points of a channel share one selector, so they always see the same range item.
    at4mA.selectorCtrl = combo;
    at20mA.selectorCtrl = combo;
    const QString prefix = QString::fromLatin1(channel) + QLatin1Char(':');
    // Connected after setCurrentIndex(0), so the buttons keep the captions given in AddPointRows
    // until the range is first changed. The points are captured by reference; they are members of
    // this page, and `this` as the context ends the connection when the page is destroyed.
    connect(combo, &QComboBox::currentIndexChanged, this, [&at4mA, &at20mA, prefix](int item) {
        // Guards against -1, which the combo reports when it has no current item.
        if (item < 0 || item >= static_cast<int>(std::size(kRangeCaptions)))
            return;
        // E.g. item 2 on channel 2 gives "CH2:2V" and "CH2:10V".
        at4mA.actionButton->setText(prefix + QString::fromLatin1(kRangeCaptions[item].at4mA));
        at20mA.actionButton->setText(prefix + QString::fromLatin1(kRangeCaptions[item].at20mA));
    });
    return combo;
}

void SettingMapleCalibrateDlg::RunCalibration(CSetObjProcess& point)
{
    // Only coefficient points take the pause-and-restore path below.
    if (!dynamic_cast<MapleCoefficientPoint*>(&point)) {
        CalibrationPage::RunCalibration(point);
        return;
    }
    // The shown text is kept so a failed calibration can put it back.
    const QString shown = point.valueEdit->text();
    point.ClearScreen();
    // Waits kButtonPauseMs, 500 ms, after emptying the box and before measuring.
    PauseFor(kButtonPauseMs);
    // On success, whatever Calibrate put in the box stays.
    if (!point.Calibrate(manager))
        point.valueEdit->setText(shown);
}
