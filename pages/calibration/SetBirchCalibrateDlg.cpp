/*
 * Builds the Birch calibration page. It has one input point, a 20 mA and a 4 mA output point for
 * each channel the model reports, read-back rows, and a fixed-output group. Each point holds a
 * current and a voltage place and limit pair, and gets its channel's combo as selectorCtrl. The
 * combos first show the signal types TakeDeviceTypes reads from the device, once per page, before
 * the first step, save or ticked read-back; after that a combo change only relabels the unit and
 * button. Check and save fail, and read-backs stop, when those types cannot be read.
 */
#include "SetBirchCalibrateDlg.h"

#include "BirchChannels.h"
#include "BirchSignalTypes.h"
#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "FixedOutputCommands.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>

#include <algorithm>

namespace {

using B = SBirchBlock;

// The same reading command serves both the current and the voltage code of the input.
constexpr int kMeasureInput = 5;
constexpr int kInputCurrentCode = 284;
constexpr int kInputVoltageCode = 288;
constexpr int kInputReading = 352;
// Channel n reads at 356 + 4 × (n − 1), so channel 3 reads at 364.
constexpr int kFirstOutputReading = 356;  // then every 4 registers
// Read-back words are shown in thousandths, so 20012 shows as "20.012".
constexpr double kThousandths = 1000.0;

// The 20 mA and 4 mA points of each channel; the same codes drive every channel.
constexpr int kCodeAt20mA = 11142;
constexpr int kCodeAt10V = 11132;
constexpr int kCodeAt4mA = 3640;
constexpr int kCodeAt1V = 2028;
// Indexed by channel − 1; the rows step by 8 addresses per channel up to channel 3.
constexpr BirchOutputPoint::Point k20mAPoints[SetBirchCalibrateDlg::kChannels] = {
    {304, 308, kCodeAt20mA, kCodeAt10V},
    {312, 316, kCodeAt20mA, kCodeAt10V},
    {320, 324, kCodeAt20mA, kCodeAt10V},
    {328, 338, kCodeAt20mA, kCodeAt10V},  // channel 4's voltage points are not where the pattern would put them
};
// This is the 4 mA counterpart of k20mAPoints, with the same drive codes for every channel.
constexpr BirchOutputPoint::Point k4mAPoints[SetBirchCalibrateDlg::kChannels] = {
    {302, 306, kCodeAt4mA, kCodeAt1V},
    {310, 314, kCodeAt4mA, kCodeAt1V},
    {318, 322, kCodeAt4mA, kCodeAt1V},
    {326, 336, kCodeAt4mA, kCodeAt1V},
};

const CaliLimitPair k20mALimits{&B::CaliLimitOutput20mAMax, &B::CaliLimitOutput20mAMin};
const CaliLimitPair k10VLimits{&B::CaliLimitOutput10VMax, &B::CaliLimitOutput10VMin};
const CaliLimitPair k4mALimits{&B::CaliLimitOutput4mAMax, &B::CaliLimitOutput4mAMin};
// The model file has no pair for the 1 V point; it is held to the 10 V point's tolerance,
// a tenth of that pair, rather than to a pair of zeros that would question every value.
const CaliLimitPair k1VLimits = k10VLimits.DividedBy(10);

// Texts of a channel's rows: keys, names, button captions (current, voltage).
struct ChannelTexts {
    const char* key20mA;
    const char* name20mA;
    const char* key4mA;
    const char* name4mA;
    // Indexed by Kind: [kCurrent] is the current caption and [kVoltage] the voltage caption.
    const char* button20mA[2];
    const char* button4mA[2];
    const char* readBackKey;
    const char* readBackName;
    const char* readBackCaption;
};
// One entry per channel, indexed by channel − 1.
const ChannelTexts kChannelTexts[SetBirchCalibrateDlg::kChannels] = {
    {"CalibOutput20mACH1", "通道一输出20mA标定", "CalibOutput4mACH1", "通道一输出4mA标定", {"CH1:20mA", "CH1:10V"},
     {"CH1:4mA", "CH1:1V"}, "GetValueOutputCH1", "CH1输出上传", "CH1输出"},
    {"CalibOutput20mACH2", "通道二输出20mA标定", "CalibOutput4mACH2", "通道二输出4mA标定", {"CH2:20mA", "CH2:10V"},
     {"CH2:4mA", "CH2:1V"}, "GetValueOutputCH2", "CH2输出上传", "CH2输出"},
    {"CalibOutput20mACH3", "通道三输出20mA标定", "CalibOutput4mACH3", "通道三输出4mA标定", {"CH3:20mA", "CH3:10V"},
     {"CH3:4mA", "CH3:1V"}, "GetValueOutputCH3", "CH3输出上传", "CH3输出"},
    {"CalibOutput20mACH4", "通道四输出20mA标定", "CalibOutput4mACH4", "通道四输出4mA标定", {"CH4:20mA", "CH4:10V"},
     {"CH4:4mA", "CH4:1V"}, "GetValueOutputCH4", "CH4输出上传", "CH4输出"},
};

// These item numbers follow the order AddTypeCombo adds its two items.
constexpr int kCurrentItem = 0;
constexpr int kVoltageItem = 1;
// The Kind values match the combo items and index the caption arrays in ChannelTexts.
enum Kind { kCurrent, kVoltage };

// Every index other than 0 counts as voltage, so callers drop -1 before they ask.
Kind KindOf(int comboIndex)
{
    return comboIndex == kCurrentItem ? kCurrent : kVoltage;
}

// A combo (if the signal is on the page) at the type the device reports in `bit`.
void ShowDeviceType(QComboBox* combo, quint16 types, int bit)
{
    if (combo)
        combo->setCurrentIndex(BirchSignalTypes::IsVoltage(types, bit) ? kVoltageItem : kCurrentItem);
}

// The point's unit label and button follow its kind.
void ShowKind(CSetObjProcess& point, Kind kind, const char* const (&buttonCaptions)[2])
{
    // Only a QLabel extraCtrl is relabelled; any other control, or none, is left as it is.
    if (auto* label = qobject_cast<QLabel*>(point.extraCtrl))
        label->setText(kind == kCurrent ? QStringLiteral("mA") : QStringLiteral("V"));
    // The caption comes from the point's own array, so each channel's button keeps its channel
    // prefix.
    if (point.actionButton)
        point.actionButton->setText(QString::fromUtf8(buttonCaptions[kind]));
}

using SelectAllToggle = CMySettingDlgST::SelectAllToggle;
using ToggleGroup = CMySettingDlgST::ToggleGroup;

// Points start ticked through s_selectAllPoints.
const SelectAllToggle kSelectPoints{ToggleGroup::Points, &SetBirchCalibrateDlg::s_selectAllPoints, "全不选",
                                    "全不选", "全部选中"};
// Read-back variables have their own flag, which starts false at 867, so they begin unticked.
const SelectAllToggle kSelectVariables{ToggleGroup::Variables, &SetBirchCalibrateDlg::s_selectAllVariables,
                                       "全部选中", "全不选", "全部选中"};

} // namespace

bool SetBirchCalibrateDlg::s_selectAllPoints = true;
bool SetBirchCalibrateDlg::s_selectAllVariables = false;

// ---- Calibration points ----

SetBirchCalibrateDlg::CObjCalibInput20mA::CObjCalibInput20mA()
    : BirchPoint({{kInputCurrentCode, kMeasureInput}, {kInputVoltageCode, kMeasureInput}},
                 {{&B::CaliLimitInput20mAMax, &B::CaliLimitInput20mAMin}, {&B::CaliLimitInput10VMax, &B::CaliLimitInput10VMin}})
{
}

// Channel is 1-based: channel 4 takes row 3, with its voltage address 338; its limits are the 20
// mA pair for current and the 10 V pair for voltage.
template <int Channel>
SetBirchCalibrateDlg::CObjCalibOutput20mACH<Channel>::CObjCalibOutput20mACH()
    : BirchOutputPoint(Channel, k20mAPoints[Channel - 1], {k20mALimits, k10VLimits})
{
}

// The 4 mA point is held to the 4 mA pair for current and to the 1 V pair derived from the 10 V
// pair for voltage.
template <int Channel>
SetBirchCalibrateDlg::CObjCalibOutput4mACH<Channel>::CObjCalibOutput4mACH()
    : BirchOutputPoint(Channel, k4mAPoints[Channel - 1], {k4mALimits, k1VLimits})
{
}

// ---- Read-back values ----

SetBirchCalibrateDlg::CObjGetValueInput::CObjGetValueInput() : CRegularWordParam(kInputReading, kThousandths, "%.3f") {}

// Channel 2 reads at 360, and channel 4 reads at 368.
template <int Channel>
SetBirchCalibrateDlg::CObjGetValueOutputCH<Channel>::CObjGetValueOutputCH()
    : CRegularWordParam(kFirstOutputReading + 4 * (Channel - 1), kThousandths, "%.3f")
{
}

// ---- The page ----

SetBirchCalibrateDlg::SetBirchCalibrateDlg(CCommManager* manager, QWidget* parent)
    : CalibrationPage(manager, parent, kSelectPoints)
{
    // Asked from the current model once; only this many output channels get rows.
    const int channels = CurrentBirchOutputChannels();
    AddInput(AddPointGroup(QStringLiteral("输入标定")));
    QGridLayout* outputs = AddPointGroup(QStringLiteral("输出标定"));
    // The point members of channels beyond the count stay off the page.
    for (int channel = 1; channel <= channels; ++channel)
        AddChannel(outputs, channel);
    AddReadBack(channels);
    AddFixedOutput(FixedOutputCommands::Birch());
    // Runs only after the input, channel, read-back and fixed-output rows exist.
    InitialiseSelections();
}

// Any channel other than 1 to 3 falls to channel 4. The points it returns are the page's own
// members, which is why AddChannel can set selectorCtrl through it.
SetBirchCalibrateDlg::ChannelPoints SetBirchCalibrateDlg::PointsOf(int channel)
{
    switch (channel) {
    case 1:
        return {calibOutput20mACH1, calibOutput4mACH1};
    case 2:
        return {calibOutput20mACH2, calibOutput4mACH2};
    case 3:
        return {calibOutput20mACH3, calibOutput4mACH3};
    default:
        return {calibOutput20mACH4, calibOutput4mACH4};
    }
}

// The combo row is added before its point row so it sits above it; selectorCtrl is set only after
// AddPointRows has registered the point.
void SetBirchCalibrateDlg::AddInput(QGridLayout* grid)
{
    inputTypeCombo = AddTypeCombo(grid, QStringLiteral("输入"));
    AddPointRows({{&calibInput20mA, "CalibInput20mA", "输入20mA标定", "20mA", grid, true, "mA"}});
    calibInput20mA.selectorCtrl = inputTypeCombo;
    // Hands the point DeviceTypesFirst, so a step can take the device's types before it runs.
    calibInput20mA.PrepareEachStep(DeviceTypesFirst());
    // Connected after AddTypeCombo set item 0, so no relabel fires during setup; the row already
    // starts with current captions.
    connect(inputTypeCombo, &QComboBox::currentIndexChanged, this, &SetBirchCalibrateDlg::OnInputTypeChanged);
}

void SetBirchCalibrateDlg::AddChannel(QGridLayout* grid, int channel)
{
    const ChannelTexts& texts = kChannelTexts[channel - 1];
    QComboBox* combo = AddTypeCombo(grid, QStringLiteral("CH%1").arg(channel));
    // Kept so TakeDeviceTypes can set this channel's combo from the device.
    channelTypeCombos[channel - 1] = combo;
    const ChannelPoints points = PointsOf(channel);
    // The rows start with the current caption and "mA" to match the combo's first item.
    AddPointRows({
        {&points.at20mA, texts.key20mA, texts.name20mA, texts.button20mA[kCurrent], grid, true, "mA"},
        {&points.at4mA, texts.key4mA, texts.name4mA, texts.button4mA[kCurrent], grid, true, "mA"},
    });
    points.at20mA.selectorCtrl = combo;
    points.at4mA.selectorCtrl = combo;
    points.at20mA.PrepareEachStep(DeviceTypesFirst());
    points.at4mA.PrepareEachStep(DeviceTypesFirst());
    // The lambda captures channel by value, so each combo relabels its own channel.
    connect(combo, &QComboBox::currentIndexChanged, this,
            [this, channel](int index) { OnChannelTypeChanged(channel, index); });
}

void SetBirchCalibrateDlg::AddReadBack(int channels)
{
    // The input and CH1 rows are always shown; CH2 to CH4 depend on the channel count.
    AddReadBackGroup(QStringLiteral("参数上传"),
                     {
                         {&getValueInput, "GetValueInput", "输入上传", "输入", "mA"},
                         {&getValueOutputCH1, kChannelTexts[0].readBackKey, kChannelTexts[0].readBackName,
                          kChannelTexts[0].readBackCaption, "mA"},
                         {&getValueOutputCH2, kChannelTexts[1].readBackKey, kChannelTexts[1].readBackName,
                          kChannelTexts[1].readBackCaption, "mA", channels >= 2},
                         {&getValueOutputCH3, kChannelTexts[2].readBackKey, kChannelTexts[2].readBackName,
                          kChannelTexts[2].readBackCaption, "mA", channels >= 3},
                         {&getValueOutputCH4, kChannelTexts[3].readBackKey, kChannelTexts[3].readBackName,
                          kChannelTexts[3].readBackCaption, "mA", channels >= 4},
                     },
                     kSelectVariables);
}

// Adds a label in column 0 and the combo in column 1 on a new row at rowCount, both parented to
// the grid's widget.
QComboBox* SetBirchCalibrateDlg::AddTypeCombo(QGridLayout* grid, const QString& name)
{
    QWidget* area = grid->parentWidget();
    auto* combo = new QComboBox(area);
    combo->addItems({QStringLiteral("电流"), QStringLiteral("电压")});
    // Item 0, current, is set before any slot is connected.
    combo->setCurrentIndex(kCurrentItem);
    const int line = grid->rowCount();
    grid->addWidget(new QLabel(name, area), line, 0);
    grid->addWidget(combo, line, 1);
    return combo;
}

void SetBirchCalibrateDlg::OnInputTypeChanged(int index)
{
    static const char* const kButtons[2] = {"20mA", "10V"};
    // -1, from a combo with no current item, is ignored.
    if (index >= 0)
        ShowKind(calibInput20mA, KindOf(index), kButtons);
}

void SetBirchCalibrateDlg::OnChannelTypeChanged(int channel, int index)
{
    if (index < 0)
        return;
    const ChannelTexts& texts = kChannelTexts[channel - 1];
    const ChannelPoints points = PointsOf(channel);
    ShowKind(points.at20mA, KindOf(index), texts.button20mA);
    ShowKind(points.at4mA, KindOf(index), texts.button4mA);
}

std::function<bool(CCommManager*)> SetBirchCalibrateDlg::DeviceTypesFirst()
{
    // Captures this, and the points that hold the function are members of the page.
    return [this](CCommManager* device) { return TakeDeviceTypes(device); };
}

bool SetBirchCalibrateDlg::TakeDeviceTypes(CCommManager* device)
{
    // Once the types are taken, later calls succeed without a transaction and no longer overwrite
    // a combo the technician changed.
    if (m_deviceTypesTaken)
        return true;
    quint16 types = 0;
    // A failed read leaves the flag false, so the next step or save reads again.
    if (!BirchSignalTypes::Read(device, types))
        return false;
    // setCurrentIndex emits currentIndexChanged when the item changes, so the slots relabel units
    // and buttons to match the device.
    ShowDeviceType(inputTypeCombo, types, BirchSignalTypes::kInputBit);
    // Covers every possible channel and relies on ShowDeviceType's null check for channels that
    // have no combo.
    for (int channel = 1; channel <= kChannels; ++channel)
        ShowDeviceType(channelTypeCombos[channel - 1], types, BirchSignalTypes::OutputBit(channel));
    m_deviceTypesTaken = true;
    return true;
}

bool SetBirchCalibrateDlg::CheckAndSave()
{
    // The types come first: if they cannot be read, nothing is checked or saved.
    return TakeDeviceTypes(manager) && CalibrationPage::CheckAndSave();
}

bool SetBirchCalibrateDlg::UploadVariables()
{
    // If no variable is ticked, the device types are not read.
    const bool readsAnything = std::ranges::any_of(variablesInfo.variables,
                                                   [](const CConfigObjProcess* variable) { return variable->IsTicked(); });
    if (readsAnything && !TakeDeviceTypes(manager)) {
        // On a failed type read, the read-backs are stopped and none of them runs.
        StopReadBacks();
        return true;
    }
    return CalibrationPage::UploadVariables();
}
