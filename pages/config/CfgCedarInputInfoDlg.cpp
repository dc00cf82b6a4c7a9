/*
 * Builds the Cedar input page from a Layout of registers and English texts. Derived families pass
 * their own layout and override four hooks, which do nothing here. The sensor type's code is
 * spread over byte registers and looked up in the graduation list. Uploading or choosing a type
 * makes it CurrentCedarGraduation, against which the range limits and the page's span test are
 * checked. The PV unit combo reports units read from the device to PvUnitRead and user choices to
 * PvUnitChosen, and SetRangeUnits relabels the offset and range edits.
 */
#include "CfgCedarInputInfoDlg.h"

#include "CCommManager.h"
#include "CedarCommands.h"
#include "CedarGraduation.h"
#include "CedarPagesLog.h"
#include "CedarUnits.h"
#include "CrtNumber.h"
#include "Language.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace {

// Three byte registers, most significant first: bytes 0x01, 0x02 and 0x03 make code 0x010203.
constexpr int kCedarGraduationRegisters[] = {1, 2, 3};

// The page and its parameters hold the layout by reference, so it must outlive them; this one is
// static.
const CfgCedarInputInfoDlg::Layout kCedarLayout = {
    .titleEnglish = "input",
    .graduationRegisters = kCedarGraduationRegisters,
    .refusedGraduationCode = 0x10000000,
    .pvUnitRegister = 107,
    .pvUnitCodes = CedarPvUnitCodes(),
    .initialPvUnits = [] { return QStringList{QString::fromUtf8(DefaultPvUnit())}; },
    .pvUnitPreselected = true,
    .offsetRegister = 26,
    .offsetEnglish = "Temperature shift",
    .offsetMessageEnglish = "Shift shall be -10～+10",
    .upperRegister = 58,
    .upperEnglish = "Upper limit",
    .upperOutOfRangeEnglish = "Out of range,",
    .lowerRegister = 62,
    .lowerEnglish = "Lower limit",
    .lowerOutOfRangeEnglish = "Out of range，",
    .resistanceRegister = 78,
    .resistanceMessageEnglish = "Resistance compensation shall be -20～+20",
    .cjcRegister = 99,
    .filterCoefficientRegister = 100,
    .filterThresholdRegister = 101,
    .orderMessageEnglish = "Upper limit shall not be less than lower limit！",
    .minimumSpanEnglish = "Min. Range is ",
};

// Code 1 shows as off; the constructor at the end of the file gives on, with code 0, as the other
// choice.
constexpr CodeText kCjcSwitch[] = {{1, "关闭"}};
constexpr char kCjcOn[] = "开启";

// The text of a message that puts the unit label's text between two fixed parts.
QString AroundUnit(const char* english, const char* chinese, const QString& unit)
{
    // English puts the unit and then "Within" after the fixed text; Chinese puts the unit and then
    // 内.
    return IsEnglish() ? QString::fromUtf8(english) + unit + QStringLiteral("Within")
                       : QString::fromUtf8(chinese) + unit + QStringLiteral("内");
}

} // namespace

CfgCedarInputInfoDlg::CfgCedarInputInfoDlg(CCommManager* manager, QWidget* parent)
    : CfgCedarInputInfoDlg(manager, kCedarLayout, parent)
{
}

// m_layout is declared before every parameter, so it is already bound when CObjpvUnit's
// constructor reads page.m_layout. Reordering the member declarations would break this.
CfgCedarInputInfoDlg::CfgCedarInputInfoDlg(CCommManager* manager, const Layout& layout, QWidget* parent)
    : CCedarPage(manager, parent),
      m_layout(layout),
      m_graduation(layout),
      m_pvUnit(*this),
      m_temOffset(layout),
      m_temUpper(*this, layout.upperRegister, layout.upperOutOfRangeEnglish),
      m_temLower(*this, layout.lowerRegister, layout.lowerOutOfRangeEnglish),
      m_resisOffset(layout),
      m_switchCJC(layout.cjcRegister),
      m_recrsFilterCoef(layout.filterCoefficientRegister),
      m_recrsFilterThreshold(layout.filterThresholdRegister)
{
    SetTitles("输入", layout.titleEnglish);
    QComboBox* graduation = AddCombo(m_graduation, {"Graduation", "分度号", "Graduation"}, CedarGraduations().Names());
    QComboBox* pvUnit = AddCombo(m_pvUnit, {"pvUnit", "pv单位", "pv unit"}, layout.initialPvUnits());
    // Index -1 leaves the unit combo with no selection.
    if (!layout.pvUnitPreselected)
        pvUnit->setCurrentIndex(-1);
    // The labels start as the default PV unit; SetRangeUnits can later change those of the offset
    // and the two range limits.
    AddEdit(m_temOffset, {"TemOffset", "温度偏移", layout.offsetEnglish}, kInputDecimal, DefaultPvUnit());
    AddEdit(m_temUpper, {"TemUpper", "量程上限", layout.upperEnglish}, kInputDecimal, DefaultPvUnit());
    AddEdit(m_temLower, {"TemLower", "量程下限", layout.lowerEnglish}, kInputDecimal, DefaultPvUnit());
    AddEdit(m_resisOffset, {"ResisOffset", "电阻补偿", "Resistance compensation"}, kInputDecimal, "Ω");
    AddCombo(m_switchCJC, {"SwitchCJC", "CJC开关", "CJC switch"}, {QStringLiteral("开启"), QStringLiteral("关闭")});
    AddEdit(m_recrsFilterCoef, {"RecrsFilterCoef", "递推滤波系数", "Recursive filter coefficient"}, kInputDecimal, "");
    AddEdit(m_recrsFilterThreshold, {"RecrsFilterThreshold", "递推滤波幅值", "Recursive filter wave amplitude"},
            kInputDecimal, "");
    // activated fires only on a user choice, not on setCurrentIndex, so uploads do not run these
    // slots.
    connect(graduation, &QComboBox::activated, this, &CfgCedarInputInfoDlg::OnGraduationActivated);
    connect(pvUnit, &QComboBox::activated, this, &CfgCedarInputInfoDlg::OnPvUnitActivated);
    CheckAllBoxes(true);
}

bool CfgCedarInputInfoDlg::CheckAll()
{
    // The individual checks come first, so the order and span tests only see values that passed
    // them.
    if (!CCedarPage::CheckAll())
        return false;
    const float upper = RangeValue(m_temUpper);
    const float lower = RangeValue(m_temLower);
    // Example: upper 100 and lower 50 pass this test. With a sensor whose rangeMin is 100, the
    // span of 50 is then refused, and the message gives the sensor's name, the minimum-span text
    // and 100 with its unit.
    if (lower > upper)
        return RefusePage(Tr(m_layout.orderMessageEnglish, "输入量程上限不得低于输入量程下限！"));
    const GraduationRecord& graduation = CurrentCedarGraduation();
    if (graduation.rangeMin > upper - lower) {
        // The minimum is cut to a whole number, for the message only.
        const QString span = QString::number(static_cast<int>(graduation.rangeMin)) + graduation.unit;
        return RefusePage(graduation.strDisplay + (IsEnglish() ? QString::fromUtf8(m_layout.minimumSpanEnglish)
                                                                : QStringLiteral("的最小量程为"))
                          + span);
    }
    return true;
}

// A range limit as the order and span tests take it: its whole number, in the range's unit.
float CfgCedarInputInfoDlg::RangeValue(const CConfigObjProcess& limit) const
{
    return ToGraduationUnit(static_cast<float>(CrtToLong(limit.valueText)), m_pvUnit.valueText);
}

// The hooks are empty here and ToGraduationUnit returns the value as typed, so the Cedar page
// compares limits without any conversion.
void CfgCedarInputInfoDlg::GraduationChosen(const GraduationRecord&) {}

void CfgCedarInputInfoDlg::PvUnitRead(int, const QString&) {}

void CfgCedarInputInfoDlg::PvUnitChosen(const QString&) {}

float CfgCedarInputInfoDlg::ToGraduationUnit(float value, const QString&) const
{
    return value;
}

// The resistance edit keeps its Ω label.
void CfgCedarInputInfoDlg::SetRangeUnits(const QString& unit)
{
    for (CCedarFloatEdit* value : std::initializer_list<CCedarFloatEdit*>{&m_temOffset, &m_temUpper, &m_temLower})
        value->unitCtrl->setText(unit);
}

void CfgCedarInputInfoDlg::OnGraduationActivated(int index)
{
    // At gives null for an index outside the list, and then nothing changes.
    const GraduationRecord* record = CedarGraduations().At(index);
    if (!record)
        return;
    // The record becomes current before the hook and the tree refresh, so both of them see the new
    // sensor type.
    CurrentCedarGraduation() = *record;
    GraduationChosen(*record);
    RefreshTreeItem(m_graduation.keyName);
}

void CfgCedarInputInfoDlg::OnPvUnitActivated(int index)
{
    // The text passed on is the combo's item at the chosen index.
    RefreshTreeItem(m_pvUnit.keyName);
    PvUnitChosen(PvUnitCombo()->itemText(index));
}

// ---- Parameters ----

bool CfgCedarInputInfoDlg::CObjGraduation::Upload(CCommManager* manager)
{
    int code = 0;
    for (int address : m_layout.graduationRegisters) {
        quint8 byte = 0;
        if (!manager->ReadCedarByte(address, CedarCommand::kReadByte, byte))
            return false;
        // Shifting before OR-ing puts the first register's byte highest. Any failed read returns
        // false and leaves the shown text unchanged.
        code = code << 8 | byte;
    }
    // A code of no listed sensor type shows as such, whatever was shown before, so that
    // the check stops it from going back as another sensor type.
    const GraduationRecord* record = CedarGraduations().WithCode(code);
    // An unknown code leaves CurrentCedarGraduation as it was.
    if (!record) {
        qCInfo(lcCedarPages) << "graduation code" << code << "is no listed sensor type";
        valueText = UnknownText();
        return true;
    }
    valueText = record->strDisplay;
    CurrentCedarGraduation() = *record;
    return true;
}

bool CfgCedarInputInfoDlg::CObjGraduation::Download(CCommManager* manager)
{
    const GraduationRecord* record = CedarGraduations().Named(valueText);
    // The shown text is looked up by name. If there is no record, or the record has the refused
    // code, nothing is written and the download fails.
    if (!record || static_cast<quint32>(record->inputTypeCode) == m_layout.refusedGraduationCode) {
        qCInfo(lcCedarPages) << "no sensor type code to write for" << valueText;
        return false;
    }
    const auto code = static_cast<quint32>(record->inputTypeCode);
    // shift drops by 8 before each write: with three registers it is 16, 8 and 0, so code 0x010203
    // goes out as 0x01, 0x02, 0x03, mirroring Upload. A failed write stops the loop, and the bytes
    // written before it stay written.
    int shift = 8 * static_cast<int>(m_layout.graduationRegisters.size());
    for (int address : m_layout.graduationRegisters) {
        shift -= 8;
        if (!manager->WriteCedarByte(address, CedarCommand::kWriteByte, static_cast<quint8>(code >> shift)))
            return false;
    }
    return true;
}

CfgCedarInputInfoDlg::CObjpvUnit::CObjpvUnit(CfgCedarInputInfoDlg& page)
    : CCedarCodeCombo(page.m_layout.pvUnitRegister, page.m_layout.pvUnitCodes, {.code = kDefaultPvUnitCode}),
      m_page(page)
{
}

bool CfgCedarInputInfoDlg::CObjpvUnit::Upload(CCommManager* manager)
{
    int code = 0;
    if (!ReadCode(manager, code))
        return false;
    // Codes outside the unit table give UnknownText, which the test below compares against.
    valueText = TextOf(code);
    // A unit this program does not know leaves the unit list and labels as they were.
    if (valueText != UnknownText())
        m_page.PvUnitRead(code, valueText);
    return true;
}

CfgCedarInputInfoDlg::CObjTemOffset::CObjTemOffset(const Layout& layout)
    : CCedarFloatEdit(layout.offsetRegister, "%.2f"), m_layout(layout)
{
}

bool CfgCedarInputInfoDlg::CObjTemOffset::CheckValue()
{
    // The offset must lie in -10 to 10 in the shown unit, and the message quotes the unit label.
    return CheckWithin(Value(), -10.0f, 10.0f, AroundUnit(m_layout.offsetMessageEnglish, "偏移量应该在-10～+10", UnitText()));
}

CfgCedarInputInfoDlg::CRangeLimit::CRangeLimit(CfgCedarInputInfoDlg& page, int address, const char* outOfRangeEnglish)
    : CCedarFloatEdit(address, "%.2f"), m_page(page), m_outOfRangeEnglish(outOfRangeEnglish)
{
}

bool CfgCedarInputInfoDlg::CRangeLimit::CheckValue()
{
    // The typed value goes through ToGraduationUnit with this edit's unit label before it is
    // compared with the sensor type's min and max. A family whose units convert therefore checks
    // in the sensor's own unit.
    const GraduationRecord& graduation = CurrentCedarGraduation();
    // Both languages start with the Chinese caption.
    return CheckWithin(m_page.ToGraduationUnit(Value(), UnitText()), graduation.min, graduation.max,
                       nameChinese + (IsEnglish() ? QString::fromUtf8(m_outOfRangeEnglish) : QStringLiteral("超限，"))
                           + graduation.strDisplay);
}

CfgCedarInputInfoDlg::CObjResisOffset::CObjResisOffset(const Layout& layout)
    : CCedarFloatEdit(layout.resistanceRegister, "%.2f"), m_layout(layout)
{
}

bool CfgCedarInputInfoDlg::CObjResisOffset::CheckValue()
{
    // Resistance compensation must lie in -20 to 20, and the message quotes the Ω label.
    return CheckWithin(Value(), -20.0f, 20.0f,
                       AroundUnit(m_layout.resistanceMessageEnglish, "电阻补偿应该在-20～+20", UnitText()));
}

CfgCedarInputInfoDlg::CObjSwitchCJC::CObjSwitchCJC(int address) : CCedarCodeCombo(address, kCjcSwitch, {.english = kCjcOn, .code = 0}) {}
