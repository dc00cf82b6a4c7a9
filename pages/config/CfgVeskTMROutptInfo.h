#pragma once

#include "CConfigPage.h"
#include "CModbusClosing.h"
#include "CModbusCodeCombo.h"
#include "CVeskDelayEdit.h"

struct VeskRelayMap;

// Output of a Vesk temperature relay: relay mode, alarm delay, alarm cancel delay and
// alarm mode, then the closing command that makes the device take the new settings
// (unanswered; a "Gorn" relay takes none and knows only the first three alarm modes).
class CfgVeskTMROutptInfo : public CConfigPage {
    Q_OBJECT
public:
    explicit CfgVeskTMROutptInfo(CCommManager* manager, QWidget* parent = nullptr);

    static constexpr char kRefusalCaption[] = "error";

    // The alarm modes of a relay that knows `count` of them, in code order.
    static std::span<const CodeText> AlarmModes(int count);

protected:
    class CObjRelayMode : public CModbusCodeCombo {
    public:
        explicit CObjRelayMode(const ModbusRegister& reg);
    };

    class CObjAlarmDelay : public CVeskDelayEdit {
    public:
        using CVeskDelayEdit::CVeskDelayEdit;
    };

    class CObjAlarmCancelDelay : public CVeskDelayEdit {
    public:
        using CVeskDelayEdit::CVeskDelayEdit;
    };

    class CObjAlarmMode : public CModbusCodeCombo {
    public:
        CObjAlarmMode(const ModbusRegister& reg, int modes);
    };

    class CObjDownloadConfirm : public CModbusClosing {
    public:
        CObjDownloadConfirm(const ModbusLink& link, bool sends);
    };

private:
    CfgVeskTMROutptInfo(CCommManager* manager, const VeskRelayMap& map, const ModbusLink& link, bool sendsClosing,
                        QWidget* parent);

    CObjRelayMode m_relayMode;
    CObjAlarmDelay m_alarmDelay;
    CObjAlarmCancelDelay m_alarmCancelDelay;
    CObjAlarmMode m_alarmMode;
    CObjDownloadConfirm m_downloadConfirm;
};
