/*
 * Implements the Maple output page: one damping parameter, six current parameters and a hidden
 * closing parameter, each reading and writing one register through CCommManager. The current
 * parameters share CCurrentParam. It picks its range and refusal text on each check from whether
 * the current model is loop-powered, so a model change counts from the next check. The constructor
 * adds the edits and leaves out the short-circuit alarm on loop-powered models. CheckAll runs the
 * base checks first, then the two order checks between paired currents.
 */
#include "ConfigMapleOutputDlg.h"

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "ConfigMapleCodes.h"
#include "CrtNumber.h"
#include "KeyFilter.h"
#include "Language.h"
#include "MapleClosing.h"
#include "RegularCommands.h"

namespace {

// Register addresses of the parameters, handed to CRegularWordParam and given back by Address().
constexpr int kLowerAlarm = 0x0126;
constexpr int kUpperAlarm = 0x012E;
constexpr int kBreakAlarm = 0x0146;
constexpr int kDamping = 0x014E;
constexpr int kShortAlarm = 0x015E;
constexpr int kOutputLower = 0x018A;
constexpr int kOutputUpper = 0x018C;

// Upper bound of the damping setting in CObjDamp::CheckValue; the lower bound is 0.
constexpr int kMaxDamping = 10;
// The smallest gap between an upper and a lower current, in mA.
constexpr double kMinCurrentGap = 0.01;

// Factor and display format of every current parameter: three decimals, so 12.5 mA shows as
// 12.500.
constexpr double kMilliampFactor = 1000.0;
const char* const kMilliampFormat = "%.3f";
constexpr char kMilliamp[] = "mA";

using Limits = ConfigMapleOutputDlg::CurrentLimits;

// Each table is {min, minLoopPowered, max, english, englishLoopPowered, chinese,
// chineseLoopPowered}; only the lower bound and the texts change with loop power. For
// kOutLowLimits a loop-powered model accepts 3.6 to 15.0 and any other model 0 to 15.0. The tables
// live at namespace scope because CCurrentParam keeps a reference to its table, which must outlive
// every parameter.
const Limits kOutHighLimits{5.0f, 5.0f, 23.5f,
                            "Output upper limit current shall within 5～23.500mA",
                            "Output upper limit current shall within 5～23.500mA",
                            "输出上限电流应在5～23.500mA内", "输出上限电流应在5～23.500mA内"};
const Limits kOutLowLimits{0.0f, 3.6f, 15.0f,
                           "Output lower limit current shall within 0～15.000mA",
                           "Output lower limit current shall within 3.6～15.000mA",
                           "输出下限电流应在0～15.000mA内", "输出下限电流应在3.6～15.000mA内"};
const Limits kOutMaxLimits{8.0f, 8.0f, 23.5f,
                           "Upper limit alarm current shall between 8～23.500mA",
                           "Upper limit alarm current shall between 8～23.500mA",
                           "上限报警电流应在8～23.500mA内", "上限报警电流应在8～23.500mA内"};
const Limits kOutMinLimits{0.0f, 3.6f, 16.0f,
                           "Upper limit alarm current shall between 0～16.000mA",
                           "Upper limit alarm current shall between 3.6～16.000mA",
                           "上限报警电流应在0～16.000mA内", "上限报警电流应在3.6～16.000mA内"};
const Limits kOutBreakLimits{0.0f, 3.6f, 23.5f,
                             "Disconnection alarm current shall between 0～23.5000mA",
                             "Disconnection alarm current shall between 3.6～23.5000mA",
                             "断线报警电流应在0～23.5000mA内", "断线报警电流应在3.6～23.5000mA内"};
const Limits kOutShortLimits{0.0f, 3.6f, 23.5f,
                             "Short circuit alarm current shall between 0～23.5000mA",
                             "Short circuit alarm current shall between 3.6～23.5000mA",
                             "短路报警电流应在0～23.5000mA内", "短路报警电流应在3.6～23.5000mA内"};

// Reads the current model's Maple block from ConfigData() on every call, so each check sees the
// model selected at that moment.
const SMapleZorvBlock& Model()
{
    return ConfigData().currentModel.SMapleZorv;
}

// Exact, case-sensitive comparison with "Looppower"; any other value counts as not loop-powered.
bool IsLoopPowered()
{
    return Model().isLoopPower == QLatin1String("Looppower");
}

bool IsAducm361()
{
    return Model().solutionMCU == QLatin1String("Aducm361");
}

} // namespace

// ---- damping ----

ConfigMapleOutputDlg::CObjDamp::CObjDamp() : CRegularWordParam(kDamping, 1.0, "%.0f") {}

bool ConfigMapleOutputDlg::CObjDamp::Upload(CCommManager* manager)
{
    quint8 high = 0;
    quint8 low = 0;
    // A failed read returns false before valueText is touched, so the previous text stays.
    if (!manager->ReadRegularBytes(Address(), RegularCommand::kRead, &high, &low))
        return false;
    // Both bytes hold the code; the Aducm361 firmware keeps the one it uses in the high byte.
    valueText = MapleDampingText(IsAducm361() ? high : low);
    return true;
}

bool ConfigMapleOutputDlg::CObjDamp::Download(CCommManager* manager)
{
    // The text is parsed as an integer and mapped to its device code. The same code goes into both
    // bytes: text "3" sends MapleDampingCode(3) as both high and low.
    const auto code = static_cast<quint8>(MapleDampingCode(CrtToLong(valueText)));
    return manager->WriteRegularBytes(Address(), RegularCommand::kWrite, code, code);
}

bool ConfigMapleOutputDlg::CObjDamp::CheckValue()
{
    // The text is parsed with CrtToLong, and the result is checked against 0..kMaxDamping.
    return CheckPresentWithin(CrtToLong(valueText), 0, kMaxDamping,
                              Tr("Damping coefficient shall be integer between 0～10", "阻尼系数应为在0～10之间的整数"),
                              QStringLiteral("error"));  // the one Maple check titled so
}

// ---- currents ----

ConfigMapleOutputDlg::CCurrentParam::CCurrentParam(int address, const CurrentLimits& limits)
    : CRegularWordParam(address, kMilliampFactor, kMilliampFormat), m_limits(limits)
{
}

bool ConfigMapleOutputDlg::CCurrentParam::CheckValue()
{
    const bool loopPowered = IsLoopPowered();
    // Range and message are chosen together from one IsLoopPowered reading. For example,
    // CObjOutMin at 2.0 mA passes on a non-loop-powered model (0 to 16) but is refused on a
    // loop-powered one (3.6 to 16).
    return CheckPresentWithin(SingleValue(), loopPowered ? m_limits.minLoopPowered : m_limits.min, m_limits.max,
                              loopPowered ? Tr(m_limits.englishLoopPowered, m_limits.chineseLoopPowered)
                                          : Tr(m_limits.english, m_limits.chinese),
                              QString::fromLatin1(kRefusalCaption));
}

// Binds each current parameter to its register and limit table; CObjOutMax uses the upper-alarm
// register and CObjOutMin the lower-alarm one.
ConfigMapleOutputDlg::CObjOutHigh::CObjOutHigh() : CCurrentParam(kOutputUpper, kOutHighLimits) {}
ConfigMapleOutputDlg::CObjOutLow::CObjOutLow() : CCurrentParam(kOutputLower, kOutLowLimits) {}
ConfigMapleOutputDlg::CObjOutMax::CObjOutMax() : CCurrentParam(kUpperAlarm, kOutMaxLimits) {}
ConfigMapleOutputDlg::CObjOutMin::CObjOutMin() : CCurrentParam(kLowerAlarm, kOutMinLimits) {}
ConfigMapleOutputDlg::CObjOutBreak::CObjOutBreak() : CCurrentParam(kBreakAlarm, kOutBreakLimits) {}
ConfigMapleOutputDlg::CObjOutShort::CObjOutShort() : CCurrentParam(kShortAlarm, kOutShortLimits) {}

// ---- closing command ----

bool ConfigMapleOutputDlg::CObjDownloadConfirm::Upload(CCommManager* manager)
{
    // The closing command goes first; if it fails, the layout step is not attempted.
    if (!SendMapleClosingCommand(*manager))
        return false;
    // Only the "User" release goes on to compare the channel layout after a read; every other
    // release succeeds once the command is sent.
    return g_strRelease != QLatin1String("User") || CompareMapleChannelLayout(*manager, MessageOwner());
}

bool ConfigMapleOutputDlg::CObjDownloadConfirm::Download(CCommManager* manager)
{
    if (!SendMapleClosingCommand(*manager))
        return false;
    // Only the "Factory" release writes the channel layout after the closing command; other
    // releases succeed once it is sent.
    return g_strRelease != QLatin1String("Factory") || WriteMapleChannelLayout(*manager);
}

// ---- page ----

ConfigMapleOutputDlg::ConfigMapleOutputDlg(CCommManager* manager, QWidget* parent) : ConfigMaplePage(manager, parent)
{
    SetTitles("输出", "Output");

    // Each edit gets its key, Chinese label and English label; damping takes integers in seconds,
    // and the currents take decimals in mA.
    AddEdit(m_damp, {"Damp", "阻尼系数", "Damping"}, kInputInteger, "s");
    AddEdit(m_outHigh, {"OutHigh", "输出上限", "Output   Upper"}, kInputDecimal, kMilliamp);
    AddEdit(m_outLow, {"OutLow", "输出下限", "Output   Lower"}, kInputDecimal, kMilliamp);
    AddEdit(m_outMax, {"OutMax", "上限告警", "Upper     Alarm"}, kInputDecimal, kMilliamp);
    AddEdit(m_outMin, {"OutMin", "下限告警", "Lower     Alarm"}, kInputDecimal, kMilliamp);
    AddEdit(m_outBreak, {"OutBreak", "断线告警", "Break      Alarm"}, kInputDecimal, kMilliamp);
    // A loop-powered device takes its supply from the output loop: a short circuit leaves
    // it nothing to signal with.
    if (!IsLoopPowered())
        AddEdit(m_outShort, {"OutShort", "短路告警", "Short      Alarm"}, kInputDecimal, kMilliamp);

    // The closing parameter has no control and no tree node ("voidHide").
    AddHidden(m_downloadConfirm, {"DownloadConfirm", "voidHide", " "});
    // Called after every AddEdit and AddHidden, so every parameter added here already exists when
    // it runs.
    CheckAllBoxes(true);
}

bool ConfigMapleOutputDlg::CheckAll()
{
    // The per-parameter range checks run first. The order checks run only when they all pass, so
    // both compared values are already within range.
    if (!CMyDlgST::CheckAll())
        return false;
    const auto value = [](const CConfigObjProcess& object) { return CrtToDouble(object.valueText); };
    // Builds the Chinese refusal from both Chinese names, in the form upper name + 不得低于 + lower
    // name + ！.
    const auto notBelow = [](const CConfigObjProcess& upper, const CConfigObjProcess& lower) {
        return upper.nameChinese + QStringLiteral("不得低于") + lower.nameChinese + QStringLiteral("！");
    };
    const QString english = QStringLiteral("Input upper limit shall not be less than input lower limit!");
    // The upper value must exceed the lower by at least kMinCurrentGap. Upper 20.000 over lower
    // 19.995 is refused, since 20.000 < 20.005; upper 20.020 over 20.000 passes.
    if (value(m_outHigh) < value(m_outLow) + kMinCurrentGap)
        return RefusePage(IsEnglish() ? english : notBelow(m_outHigh, m_outLow));
    // The alarm pair follows the same rule and is checked only once the output pair has passed.
    if (value(m_outMax) < value(m_outMin) + kMinCurrentGap)
        return RefusePage(IsEnglish() ? english : notBelow(m_outMax, m_outMin));
    return true;
}
