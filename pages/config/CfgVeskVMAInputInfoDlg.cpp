/*
 * Edits the input of a Vesk signal converter: input type, upper and lower limits, output type and
 * a hidden closing command. Type, limits and output type go over the converter link with its
 * pause, and only the closing goes without it. The input type feeds the shared current graduation:
 * uploading a listed code, or the user choosing a type, copies that record into
 * CurrentVeskGraduation. The limit checks and CheckAll look up the record named by the type's
 * text. The limits hold a reference to m_inputType, a member of the same page, so they never
 * outlive it.
 */
#include "CfgVeskVMAInputInfoDlg.h"

#include "CrtNumber.h"
#include "Language.h"
#include "VeskGraduation.h"
#include "VeskLinks.h"
#include "VeskPagesLog.h"

#include <QComboBox>

namespace {

constexpr int kInputTypeRegister = 20;
constexpr int kLowerRegister = 21;
constexpr int kUpperRegister = 22;
constexpr int kOutputTypeRegister = 23;
constexpr int kClosingRegister = 0x200;
constexpr quint16 kClosingValue = 3;
// An input type with this device code is listed but never written.
constexpr quint16 kRefusedInputType = 0xFFFF;

// Output codes are not contiguous: the combo's third item writes 16, not 2.
constexpr CodeText kOutputTypes[] = {{0, "4-20 mA"}, {1, "0-10 V"}, {16, "0-20 mA"}};

// Every register on this page except the closing one is built here.
ModbusRegister PausedRegister(int address)
{
    return ModbusRegister(VeskConverterLink(), address);
}

QStringList OutputTypeTexts()
{
    QStringList texts;
    for (const CodeText& type : kOutputTypes)
        texts << QString::fromUtf8(type.english);
    return texts;
}

} // namespace

CfgVeskVMAInputInfoDlg::CfgVeskVMAInputInfoDlg(CCommManager* manager, QWidget* parent)
    : CConfigPage(manager, kRefusalCaption, parent),
      m_inputUpper(m_inputType, kUpperRegister),
      m_inputLower(m_inputType, kLowerRegister)
{
    SetTitles("输入", "Input");
    // Selecting the first type here is no choice of the user: the current one stays.
    QComboBox* inputType = AddCombo(m_inputType, {"InputType", "输入类型", "Input Type"}, VeskInputTypes().Names());
    AddEdit(m_inputUpper, {"InputUpper", "输入上限", "Upper Input"}, kInputDecimal, "V");
    AddEdit(m_inputLower, {"InputLower", "输入下限", "Lower Input"}, kInputDecimal, "V");
    AddCombo(m_outputType, {"OutputType", "输出类型", "Output Type"}, OutputTypeTexts());
    AddHidden(m_downloadConfirm, {"DownloadConfirm", "voidHide", "voidHide"});
    // activated fires only on a user's choice, not on setCurrentIndex, so showing an uploaded
    // value does not overwrite the graduation again.
    connect(inputType, &QComboBox::activated, this, &CfgVeskVMAInputInfoDlg::OnInputTypeActivated);
    CheckAllBoxes(true);
}

bool CfgVeskVMAInputInfoDlg::CheckAll()
{
    if (!CConfigPage::CheckAll())
        return false;
    // Both ends are parsed as floats; for example, upper 10.0 with lower 12.0 is refused with the
    // order message.
    const auto upper = static_cast<float>(CrtToDouble(m_inputUpper.valueText));
    const auto lower = static_cast<float>(CrtToDouble(m_inputLower.valueText));
    if (lower > upper)
        return RefusePage(Tr("Input upper shall not be less than input lower!", "输入量程上限不得低于输入量程下限！"));
    const GraduationRecord& graduation = CheckedGraduation();
    // With a minimum range of 5, upper 10 and lower 7 span 3 and are refused. The message shows
    // the minimum truncated to an int, followed by the unit.
    if (graduation.rangeMin > upper - lower) {
        const QString span = QString::number(static_cast<int>(graduation.rangeMin)) + graduation.unit;
        return RefusePage(graduation.strDisplay + Tr("Min range is", "的最小量程为") + span);
    }
    return true;
}

const GraduationRecord& CfgVeskVMAInputInfoDlg::CheckedGraduation() const
{
    return VeskGraduationNamed(m_inputType.valueText);
}

void CfgVeskVMAInputInfoDlg::OnInputTypeActivated(int index)
{
    // An index outside the list leaves the graduation as it was, but the tree item is refreshed
    // either way.
    if (const GraduationRecord* record = VeskInputTypes().At(index))
        CurrentVeskGraduation() = *record;
    RefreshTreeItem(m_inputType.keyName);
}

// ---- Parameters ----

bool CfgVeskVMAInputInfoDlg::CObjInputType::Upload(CCommManager* manager)
{
    quint16 code = 0;
    // A failed read returns false and leaves valueText and the graduation unchanged.
    if (!PausedRegister(kInputTypeRegister).Read(*manager, code))
        return false;
    const GraduationRecord* record = VeskInputTypes().WithCode(code);
    // An unlisted code still counts as uploaded: it shows "Unkown" and keeps the previous
    // graduation.
    if (!record) {
        qCInfo(lcVeskPages) << "input type code" << code << "is no listed input type";
        valueText = Tr("Unkown", "未知");
        return true;
    }
    valueText = record->strDisplay;
    CurrentVeskGraduation() = *record;
    return true;
}

bool CfgVeskVMAInputInfoDlg::CObjInputType::Download(CCommManager* manager)
{
    const GraduationRecord* record = VeskInputTypes().Named(valueText);
    // A name outside the list and a listed type whose code is 0xFFFF take the same path: nothing
    // is written and false is returned.
    const auto code = record ? static_cast<quint16>(record->inputTypeCode) : kRefusedInputType;
    if (code == kRefusedInputType) {
        qCInfo(lcVeskPages) << "no input type code to write for" << valueText;
        return false;
    }
    return PausedRegister(kInputTypeRegister).Write(*manager, code);
}

// The scale of 10 with one decimal matches the tenths the header describes; for example, 12.5 V is
// word 125.
CfgVeskVMAInputInfoDlg::CInputLimit::CInputLimit(const CObjInputType& inputType, int address)
    : CModbusWordEdit(PausedRegister(address), Sign::Unsigned, {10.0f, "%.1f"}), m_inputType(inputType)
{
}

bool CfgVeskVMAInputInfoDlg::CInputLimit::CheckValue()
{
    // The range comes from the type currently shown, not from CurrentVeskGraduation, so it follows
    // an unsaved choice as well.
    const GraduationRecord& graduation = VeskGraduationNamed(m_inputType.valueText);
    // Both languages start with the Chinese caption.
    const QString message = nameChinese + Tr("Out of range!Expected range", "超限，期望范围") + graduation.strDisplay;
    return CheckPresentWithin(static_cast<float>(CrtToDouble(valueText)), graduation.min, graduation.max, message,
                              QString::fromLatin1(kRefusalCaption));
}

// An unknown code falls back to the code of "4-20 mA", which is 0.
CfgVeskVMAInputInfoDlg::CObjOutputType::CObjOutputType()
    : CModbusCodeCombo(PausedRegister(kOutputTypeRegister), kOutputTypes,
                       {.english = "Unkown", .chinese = "未知", .code = kOutputTypes[0].code})
{
}

// Writes 3 to 0x200, the only register on this page sent without the pause.
CfgVeskVMAInputInfoDlg::CObjDownloadConfirm::CObjDownloadConfirm()
    : CModbusClosing(ModbusRegister(VeskConverterLink().WithoutPause(), kClosingRegister), kClosingValue)
{
}
