/*
 * Builds the Cedar output page from a Layout of registers, bounds and texts. Most parameters are
 * CLimitedFloat edits that check their value against one Limit. CheckAll adds the order of the
 * currents after each parameter's own check. The closing download-confirm parameter is added by
 * the most derived constructor, after everything else. It calls the page's virtual
 * AsksForConfirmation to decide whether to query the user.
 */
#include "CfgCedarOutputInfoDlg.h"

#include "CrtNumber.h"
#include "Language.h"

namespace {

// Each Limit lists a register, its min and max, and the two refusal texts; the edits keep
// references into this static layout.
const CfgCedarOutputInfoDlg::Layout kCedarLayout = {
    .dampRegister = 54,
    .dampChinese = "阻尼系数应为在0～10之间的整数",
    .outHighEnglish = "Upper limit of output",
    .outHigh = {82, 8.0f, 23.5f, "Output upper limit current shall within 8～23.500mA", "输出上限电流应在8～23.500mA内"},
    .outLowEnglish = "Lower limit of output",
    .outLow = {86, 0.0f, 16.0f, "Output lower limit current shall within 0～16.000mA", "输出下限电流应在0～16.000mA内"},
    .outMax = {46, 8.0f, 23.5f, "Upper limit alarm current shall within 8～23.5mA", "上限告警电流应在8～23.5mA内"},
    .outMin = {50, 0.0f, 16.0f, "Lower limit alarm current shall within 0～16mA", "下限告警电流应在0～16mA内"},
    .outBreak = {34, 0.0f, 23.5f, "Disconnection alarm current shall within 0～23.5mA", "断线告警电流应在0～23.5mA内"},
    .outShort = {30, 0.0f, 23.5f, "Short circuit alarm current shall within 0～23.5mA", "短路告警电流应在0～23.5mA内"},
    .inversionRegister = 106,
    .outputGain = {38, 0.1f, 4.0f, "Output upper limit current shall within 0.1～4", "输出上限电流应在0.1～4内"},
    .highBelowLowEnglish = "Input upper limit shall not be less than input lower limit！",
    .confirmChinese = "",
};

constexpr CodeText kInversion[] = {{1, "翻转"}};
constexpr char kNotInverted[] = "不翻转";
// Currents show three decimals, the gain two and damping one.
constexpr char kCurrentFormat[] = "%.3f";

} // namespace

CfgCedarOutputInfoDlg::CfgCedarOutputInfoDlg(CCommManager* manager, QWidget* parent)
    : CfgCedarOutputInfoDlg(manager, kCedarLayout, parent)
{
    // Only the public constructor adds the closing parameter, so a derived page that uses the
    // protected constructor must add it itself, last.
    AddDownloadConfirm();
}

CfgCedarOutputInfoDlg::CfgCedarOutputInfoDlg(CCommManager* manager, const Layout& layout, QWidget* parent)
    : CCedarPage(manager, parent),
      m_layout(layout),
      m_damp(layout),
      m_outHigh(layout.outHigh, kCurrentFormat),
      m_outLow(layout.outLow, kCurrentFormat),
      m_outMax(layout.outMax, kCurrentFormat),
      m_outMin(layout.outMin, kCurrentFormat),
      m_outBreak(layout.outBreak, kCurrentFormat),
      m_outShort(layout.outShort, kCurrentFormat),
      m_outputCurse(layout.inversionRegister),
      m_outputGain(layout.outputGain, "%.2f"),
      m_downloadConfirm(*this)
{
    SetTitles("输出", "Output");
    AddEdit(m_damp, {"Damp", "阻尼系数", "Damping coefficient"}, kInputDigits, "s");
    AddEdit(m_outHigh, {"OutHigh", "输出上限", layout.outHighEnglish}, kInputDecimal, "mA");
    AddEdit(m_outLow, {"OutLow", "输出下限", layout.outLowEnglish}, kInputDecimal, "mA");
    AddEdit(m_outMax, {"OutMax", "上限告警", "Upper limit alarm"}, kInputDecimal, "mA");
    AddEdit(m_outMin, {"OutMin", "下限告警", "Lower limit alarm"}, kInputDecimal, "mA");
    AddEdit(m_outBreak, {"OutBreak", "断线告警", "Disconnection alarm"}, kInputDecimal, "mA");
    AddEdit(m_outShort, {"OutShort", "短路告警", "Short circuit alarm"}, kInputDecimal, "mA");
    AddCombo(m_outputCurse, {"OutputCurse", "电流翻转", "Current inverted"},
             {QString::fromUtf8(kNotInverted), QStringLiteral("翻转")});
    AddEdit(m_outputGain, {"OutputGain", "输出增益", "Output gain"}, kInputDecimal);
    CheckAllBoxes(true);
}

void CfgCedarOutputInfoDlg::AddDownloadConfirm()
{
    // The English caption is a single space.
    AddHidden(m_downloadConfirm, {"DownloadConfirm", m_layout.confirmChinese, " "});
}

bool CfgCedarOutputInfoDlg::AsksForConfirmation() const
{
    // The Cedar page always asks. This is reached through the virtual call in
    // CObjDownloadConfirm::AsksUser, so a derived page's override takes effect.
    return true;
}

bool CfgCedarOutputInfoDlg::CheckAll()
{
    if (!CCedarPage::CheckAll())
        return false;
    const float high = m_outHigh.Value();
    const float low = m_outLow.Value();
    // The tests run in order, and the first failure's message is shown. With an upper alarm of 21,
    // a high of 22 is refused here before the other tests run; high 20, low 4 and lower alarm 3.8
    // pass all three.
    if (high > m_outMax.Value())
        return RefusePage(Tr("Upper limit alarm current shall not be less than input upper limit！", "上限告警电流不得低于输入上限！"));
    if (high < low)
        return RefusePage(Tr(m_layout.highBelowLowEnglish, "输入上限不得低于输入下限！"));
    if (low < m_outMin.Value())
        return RefusePage(Tr("Lower limit alarm current shall not be less than input lower limit！", "下限告警电流不得低于输入下限！"));
    return true;
}

// ---- Parameters ----

CfgCedarOutputInfoDlg::CObjDamp::CObjDamp(const Layout& layout) : CCedarFloatEdit(layout.dampRegister, "%.1f"), m_layout(layout)
{
}

bool CfgCedarOutputInfoDlg::CObjDamp::CheckValue()
{
    // Damping is checked on the text through CrtToLong, not on the float Value().
    return CheckWithin(CrtToLong(valueText), 0, 10, Tr("Damping coefficient shall be integer between 0～10", m_layout.dampChinese));
}

CfgCedarOutputInfoDlg::CLimitedFloat::CLimitedFloat(const Limit& limit, const char* format)
    : CCedarFloatEdit(limit.address, format), m_limit(limit)
{
}

bool CfgCedarOutputInfoDlg::CLimitedFloat::CheckValue()
{
    // Tr picks the Limit's English or Chinese text.
    return CheckWithin(Value(), m_limit.min, m_limit.max, Tr(m_limit.english, m_limit.chinese));
}

// Code 1 shows as inverted; the other choice, code 0, shows as not inverted.
CfgCedarOutputInfoDlg::CObjOutputCurse::CObjOutputCurse(int address) : CCedarCodeCombo(address, kInversion, {.english = kNotInverted, .code = 0}) {}

bool CfgCedarOutputInfoDlg::CObjDownloadConfirm::AsksUser() const
{
    return m_page.AsksForConfirmation();
}
