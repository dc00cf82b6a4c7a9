/*
 * Builds the output page of a Vesk temperature relay: a relay mode combo, two delay edits, an
 * alarm mode combo and a hidden closing command. Each of them is bound to a Modbus register whose
 * address comes from the relay map of the current Vesk type. The public constructor looks up that
 * map, the link and whether the closing is sent, then delegates to the private constructor. The
 * alarm mode combo takes both its item list and its code table from AlarmModes, so the list and
 * the codes it writes always cover the same modes.
 */
#include "CfgVeskTMROutptInfo.h"

#include "VeskLinks.h"
#include "VeskRelayMap.h"

namespace {

// Relay mode codes start at 1, not 0; kSeparated is the code that the unknown-text fallback of the
// relay mode carries.
constexpr CodeText kRelayModes[] = {{1, "Simultaneous", "同时"}, {2, "Separated", "分开"}};
constexpr int kSeparated = 2;

constexpr CodeText kAlarmModes[] = {
    {0, "Over T Alarm", "过温报警"},
    {1, "Under T Alarm", "欠温报警"},
    {2, "Window Alarm", "窗口报警"},
    {3, "Window Alarm + Locked", "窗口报警+锁定"},
    {4, "Under T Alarm + Locked", "欠温报警+锁定"},
    {5, "Over T Alarm + Locked", "过温报警+锁定"},
};
constexpr int kOverTemperature = 0;

// A code the relay reports that has no text ("Unkown" is the relay's own spelling).
constexpr CodeFallback Unknown(int code)
{
    return {.english = "Unkown", .chinese = "未知", .code = code};
}

// Items follow table order, so combo index i shows entry i; an entry without Chinese shows its
// English text in both languages.
QStringList TextsOf(std::span<const CodeText> table)
{
    QStringList texts;
    for (const CodeText& entry : table)
        texts << TextIn(entry.english, entry.chinese);
    return texts;
}

} // namespace

CfgVeskTMROutptInfo::CfgVeskTMROutptInfo(CCommManager* manager, QWidget* parent)
    : CfgVeskTMROutptInfo(manager, VeskRelayMapOf(CurrentVeskType()), VeskRelaySettingsLink(CurrentVeskType()),
                          VeskRelaySendsClosing(CurrentVeskType()), parent)
{
}

CfgVeskTMROutptInfo::CfgVeskTMROutptInfo(CCommManager* manager, const VeskRelayMap& map, const ModbusLink& link,
                                         bool sendsClosing, QWidget* parent)
    : CConfigPage(manager, kRefusalCaption, parent),
      m_relayMode(ModbusRegister(link, map.relayMode)),
      m_alarmDelay(ModbusRegister(link, map.alarmDelay)),
      m_alarmCancelDelay(ModbusRegister(link, map.alarmCancelDelay)),
      m_alarmMode(ModbusRegister(link, map.alarmMode), map.alarmModes),
      m_downloadConfirm(link, sendsClosing)
{
    SetTitles("输出", "Output");
    AddCombo(m_relayMode, {"RelayMode", "继电器模式", "Relay Mode"}, TextsOf(kRelayModes));
    AddEdit(m_alarmDelay, {"AlarmDelay", "报警延时", "Alarm Delay"}, kInputDecimal, "s");
    AddEdit(m_alarmCancelDelay, {"AlarmCancelDelay", "报警取消延时", "Alarm Cancel Delay"}, kInputDecimal, "s");
    // The same count goes to m_alarmMode's code table, so item i and code i stay paired.
    AddCombo(m_alarmMode, {"AlarmMode", "报警模式", "Alarm Mode"}, TextsOf(AlarmModes(map.alarmModes)));
    AddHidden(m_downloadConfirm, {"DownloadConfirm", "voidHide", "voidHide"});
    CheckAllBoxes(true);
}

std::span<const CodeText> CfgVeskTMROutptInfo::AlarmModes(int count)
{
    // The count is converted to size_t and clamped to the table: a count of 3 gives Over, Under
    // and Window Alarm, and 10 gives all six. A negative count wraps to a huge size_t and
    // therefore also gives all six.
    return std::span<const CodeText>(kAlarmModes).first(std::min<size_t>(count, std::size(kAlarmModes)));
}

CfgVeskTMROutptInfo::CObjRelayMode::CObjRelayMode(const ModbusRegister& reg)
    : CModbusCodeCombo(reg, kRelayModes, Unknown(kSeparated))
{
}

CfgVeskTMROutptInfo::CObjAlarmMode::CObjAlarmMode(const ModbusRegister& reg, int modes)
    : CModbusCodeCombo(reg, AlarmModes(modes), Unknown(kOverTemperature))
{
}

CfgVeskTMROutptInfo::CObjDownloadConfirm::CObjDownloadConfirm(const ModbusLink& link, bool sends)
    : CModbusClosing(ModbusRegister(link, kVeskRelayClosingRegister), kVeskRelayClosingValue, sends)
{
}
