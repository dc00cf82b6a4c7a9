/*
 * Defines the Maple input page's parameters, how each converts between device words and shown
 * text, the page-wide checks and the reference-table download. The sensor-type parameter sets the
 * shared current graduation when it is uploaded or chosen. The offset, the range parameters and
 * the unit captions read that record at each conversion or check, so the sensor type has to be
 * settled before them in a pass. CheckAll adds per-channel range checks after the parameters' own
 * checks, and DownloadTables writes the graduation's three tables word by word, stepping the
 * progress once per word.
 */
#include "ConfigMapleInputDlg.h"

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "ConfigMapleCodes.h"
#include "ConfigMapleLog.h"
#include "CrtNumber.h"
#include "DeviceWord.h"
#include "KeyFilter.h"
#include "Language.h"
#include "RegularCommands.h"

#include <QComboBox>
#include <QLabel>

namespace {

constexpr int kYearAndGraduation = 0x0110;
constexpr int kOffset = 0x014C;
constexpr int kUpperCH1 = 0x011E;
constexpr int kLowerCH1 = 0x011C;
constexpr int kUpperCH2 = 0x0106;
constexpr int kLowerCH2 = 0x0104;

// Where each reference table goes: consecutive words at even addresses from its base.
constexpr int kTableBase = 0x1800;
constexpr int kInvTableBase = 0x1900;
constexpr int kCjcTableBase = 0x1980;

// A sensor type the device does not know.
constexpr quint8 kUnknownGraduationCode = 255;

constexpr float kOffsetLimit = 10.0f;
constexpr int kOffsetBias = 10;
constexpr int kOffsetUnit = 256;

constexpr char kInitialUnit[] = "℃";
const QString kCaption = QString::fromLatin1(ConfigMaplePage::kRefusalCaption);

const SMapleZorvBlock& Model()
{
    return ConfigData().currentModel.SMapleZorv;
}

// Only the exact text "2In2Out" counts as two channels.
bool IsTwoChannelModel()
{
    return Model().numOfCH == QLatin1String("2In2Out");
}

// Integers for the temperature sensors, decimals for the others.
InputKind RangeInputKind()
{
    const QString& inputType = Model().inputType;
    return inputType == QLatin1String("RTD") || inputType == QLatin1String("TC") ? kInputInteger : kInputDecimal;
}

} // namespace

// ---- sensor type ----

bool ConfigMapleInputDlg::CObjGraduation::Upload(CCommManager* manager)
{
    quint8 code = 0;
    // Only the graduation-code byte is wanted; the year byte of the same register is ignored.
    if (!manager->ReadRegularBytes(kYearAndGraduation, RegularCommand::kRead, nullptr, &code))
        return false;
    const GraduationRecord* record = MapleGraduations().WithCode(code);
    if (!record) {
        // Shown as such, whatever was shown before, so that the check stops it from going
        // back as another sensor type; the current graduation stays.
        qCInfo(lcConfigMaple) << "graduation code" << code << "is no sensor type of" << Model().inputType;
        valueText = UnknownText();
        return true;
    }
    // A known code replaces the current graduation, which the range parameters uploaded after this
    // one then scale with, and the unit captions follow it.
    valueText = record->strDisplay;
    CurrentGraduation() = *record;
    ShowGraduationUnit();
    return true;
}

bool ConfigMapleInputDlg::CObjGraduation::Download(CCommManager* manager)
{
    // The year byte is read back first so that writing the shared register keeps the device's
    // inspection year; a failed read writes nothing.
    quint8 yearByte = 0;
    if (!manager->ReadRegularBytes(kYearAndGraduation, RegularCommand::kRead, &yearByte, nullptr))
        return false;
    // A shown name with no record, such as the unknown text, writes 255.
    quint8 code = kUnknownGraduationCode;
    if (const GraduationRecord* record = MapleGraduations().Named(valueText))
        code = static_cast<quint8>(record->inputTypeCode);
    return manager->WriteRegularBytes(kYearAndGraduation, RegularCommand::kWrite, yearByte, code);
}

void ConfigMapleInputDlg::CObjGraduation::FillList()
{
    comboCtrl->clear();
    comboCtrl->addItems(MapleGraduations().Names());
    comboCtrl->setCurrentIndex(0);
}

void ConfigMapleInputDlg::CObjGraduation::SelectRecord(int index)
{
    // Items of a later group of the same input kind are listed but have no record here.
    const GraduationRecord* record = MapleGraduations().At(index);
    // Such an index leaves the current graduation and the unit captions unchanged.
    if (!record)
        return;
    CurrentGraduation() = *record;
    ShowGraduationUnit();
}

void ConfigMapleInputDlg::CObjGraduation::ShowGraduationUnit()
{
    for (QLabel* label : std::as_const(unitLabels))
        label->setText(CurrentGraduation().unit);
}

// ---- offset ----

ConfigMapleInputDlg::CObjTemOffset::CObjTemOffset() : CRegularWordParam(kOffset, kOffsetUnit, "%.2f") {}

QString ConfigMapleInputDlg::CObjTemOffset::TextFromWord(int word) const
{
    // Integer division drops the fraction before the bias is removed: word 2944 gives 11 - 10,
    // shown as "1.00", although 2944 is what "1.5" writes.
    return QString::asprintf("%.2f", static_cast<double>(word / kOffsetUnit - kOffsetBias));
}

int ConfigMapleInputDlg::CObjTemOffset::WordFromText(const QString& text) const
{
    // "1.5" becomes (1.5 + 10) * 256 = 2944 before DeviceWordFromScaled turns it into a word.
    return DeviceWordFromScaled((CrtToDouble(text) + kOffsetBias) * kOffsetUnit);
}

bool ConfigMapleInputDlg::CObjTemOffset::CheckValue()
{
    const QString& unit = CurrentGraduation().unit;
    // Refuses values outside -10..10; the message carries the current graduation's unit.
    return CheckPresentWithin(SingleValue(), -kOffsetLimit, kOffsetLimit,
                              IsEnglish() ? QStringLiteral("The Offset Should Be Within -10 to + 10 ") + unit
                                          : QStringLiteral("偏移量应该在-10～+10") + unit + QStringLiteral("内"),
                              kCaption);
}

// ---- measuring range ----

ConfigMapleInputDlg::CRangeEndParam::CRangeEndParam(int address, End end)
    : CRegularWordParam(address, 1.0, "%.0f"), m_end(end)
{
}

// Scaled by the graduation that is current at the moment of conversion, not at construction, so
// the same word can show differently after the sensor type changes.
QString ConfigMapleInputDlg::CRangeEndParam::TextFromWord(int word) const
{
    return MapleRangeText(CurrentGraduation().inputTypeCode, word);
}

int ConfigMapleInputDlg::CRangeEndParam::WordFromText(const QString& text) const
{
    return MapleRangeWord(CurrentGraduation().inputTypeCode, CrtToDouble(text));
}

bool ConfigMapleInputDlg::CRangeEndParam::CheckValue()
{
    const GraduationRecord& graduation = CurrentGraduation();
    const QString message = m_end == End::Upper ? Tr("Range Exceeds Upper Limit，", "量程上限超限，")
                                                : Tr("Range Exceeds Lower Limit，", "量程下限超限，");
    // The limits come from the current graduation's min and max, and the message names the sensor
    // type.
    return CheckPresentWithin(SingleValue(), graduation.min, graduation.max, message + graduation.strDisplay, kCaption);
}

ConfigMapleInputDlg::CObjTemUpper::CObjTemUpper() : CRangeEndParam(kUpperCH1, End::Upper) {}
ConfigMapleInputDlg::CObjTemLower::CObjTemLower() : CRangeEndParam(kLowerCH1, End::Lower) {}
ConfigMapleInputDlg::CObjTemUpperCH2::CObjTemUpperCH2() : CRangeEndParam(kUpperCH2, End::Upper) {}
ConfigMapleInputDlg::CObjTemLowerCH2::CObjTemLowerCH2() : CRangeEndParam(kLowerCH2, End::Lower) {}

// ---- page ----

ConfigMapleInputDlg::ConfigMapleInputDlg(CCommManager* manager, QWidget* parent) : ConfigMaplePage(manager, parent)
{
    SetTitles("输入", "Input");

    const InputKind rangeKind = RangeInputKind();

    AddCombo(m_graduation, {"Graduation", "分度号", "Sensor Type"});
    m_graduation.FillList();
    // activated fires only on the user's choice, not on setCurrentIndex, so FillList does not
    // change the current graduation; the tree item is refreshed to show the new text.
    connect(m_graduation.comboCtrl, &QComboBox::activated, this, [this](int index) {
        m_graduation.SelectRecord(index);
        RefreshTreeItem(m_graduation.keyName);
    });
    AddEdit(m_temOffset, {"TemOffset", "偏移量", "Offset"}, kInputDecimal, kInitialUnit);
    // Fixed when the page is built; CheckAll relies on it, not on the current model.
    m_twoChannels = IsTwoChannelModel();
    // A one-channel model gets only the CH1 objects, under captions without the channel prefix;
    // the CH2 members stay off the page.
    if (m_twoChannels) {
        AddEdit(m_temUpper, {"TemUpperCH1", "CH1量程上限", "CH1 Upper"}, rangeKind, kInitialUnit);
        AddEdit(m_temLower, {"TemLowerCH1", "CH1量程下限", "CH1 Lower"}, rangeKind, kInitialUnit);
        AddEdit(m_temUpperCH2, {"TemUpperCH2", "CH2量程上限", "CH2 Upper"}, rangeKind, kInitialUnit);
        AddEdit(m_temLowerCH2, {"TemLowerCH2", "CH2量程下限", "CH2 Lower"}, rangeKind, kInitialUnit);
    } else {
        AddEdit(m_temUpper, {"TemUpperCH1", "量程上限", "Upper range"}, rangeKind, kInitialUnit);
        AddEdit(m_temLower, {"TemLowerCH1", "量程下限", "Lower range"}, rangeKind, kInitialUnit);
    }
    // Collects the unit caption of every object that has one, so a graduation change relabels them
    // all at once.
    for (const CConfigObjProcess* object : std::as_const(pageInfo.objects)) {
        if (object->unitCtrl)
            m_graduation.unitLabels.append(object->unitCtrl);
    }
    // Every parameter starts ticked.
    CheckAllBoxes(true);
}

bool ConfigMapleInputDlg::CheckAll()
{
    // The parameters' own checks run first; the channel-1 check runs only when they pass, and
    // channel 2 only on two-channel pages.
    if (!CMyDlgST::CheckAll() || !CheckChannel(m_temUpper, m_temLower))
        return false;
    return !m_twoChannels || CheckChannel(m_temUpperCH2, m_temLowerCH2);
}

bool ConfigMapleInputDlg::CheckChannel(const CRangeEndParam& upper, const CRangeEndParam& lower)
{
    const double upperValue = CrtToDouble(upper.valueText);
    const double lowerValue = CrtToDouble(lower.valueText);
    // Equal lower and upper ends pass this test but then meet the minimum-span test with a span of
    // 0.
    if (lowerValue > upperValue)
        return RefusePage(IsEnglish() ? QStringLiteral("Input upper limit shall not be less than input lower limit!")
                                      : upper.nameChinese + QStringLiteral("不得低于") + lower.nameChinese + QStringLiteral("！"));
    const GraduationRecord& graduation = CurrentGraduation();
    // Example: lower 0, upper 50 and a graduation rangeMin of 100 give a span of 50, which is
    // refused with the minimum shown as "100.000" followed by the unit.
    if (graduation.rangeMin > upperValue - lowerValue) {
        const QString span = QString::asprintf("%.3f", static_cast<double>(graduation.rangeMin)) + graduation.unit;
        return RefusePage(IsEnglish() ? graduation.strDisplay + QStringLiteral("Min range is") + span
                                      : graduation.strDisplay + QStringLiteral("的最小量程为") + span);
    }
    return true;
}

int ConfigMapleInputDlg::TableWordCount()
{
    // The Aducm361 devices carry their own reference tables.
    if (!m_graduation.IsTicked() || Model().solutionMCU == QLatin1String("Aducm361"))
        return 0;
    const GraduationRecord& graduation = CurrentGraduation();
    return static_cast<int>(graduation.table.size() + graduation.invTable.size() + graduation.cjcTable.size());
}

bool ConfigMapleInputDlg::DownloadTables()
{
    // A start command at the main table's base comes before the words; when it fails, no word is
    // written.
    if (!manager->WriteRegularBytes(kTableBase, RegularCommand::kTableStart, 0, 0))
        return false;
    const GraduationRecord& graduation = CurrentGraduation();
    const struct {
        const QList<int>& words;
        int base;
    } tables[] = {{graduation.table, kTableBase}, {graduation.invTable, kInvTableBase}, {graduation.cjcTable, kCjcTableBase}};
    for (const auto& table : tables) {
        for (qsizetype i = 0; i < table.words.size(); ++i) {
            // Each word goes to base + 2*i, so the third word of the inverse table lands at
            // 0x1904; the first failed write stops the download and leaves the earlier words
            // written.
            if (!manager->WriteRegularParam(table.base + 2 * static_cast<int>(i), RegularCommand::kTableWord, table.words.at(i)))
                return false;
            feedback.StepProgress();
        }
    }
    qCInfo(lcConfigMaple) << "reference tables of" << graduation.strDisplay << "downloaded";
    return true;
}
