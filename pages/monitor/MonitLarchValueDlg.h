#pragma once

#include "CedarRangePoint.h"
#include "LarchReadBack.h"
#include "LarchReadBacks.h"
#include "TransmitterMonitorPage.h"

#include "CObjEditProcess.h"

// Monitor value page of the Larch temperature transmitters: the alarm state, the process
// value in the unit the device reports, the measured quantities of the device's input
// category ("禁用" where one does not apply) and the output current, and the range
// calibration of the process value in the device's range unit.
class MonitLarchValueDlg : public TransmitterMonitorPage {
    Q_OBJECT
public:
    explicit MonitLarchValueDlg(CCommManager* manager, QWidget* parent = nullptr);

    // The select-all flag of the read-back values (see SelectAllToggle); set at program start.
    static bool s_selectAllVariables;

    // The order and span of the range, after the limits of each end; both ends count as
    // whole numbers.
    bool CheckAll() override;

    // ---- Range points ----

    // The range's unit comes from the device before its measured value.
    class LarchRangePoint : public CedarRangePoint {
    public:
        LarchRangePoint(End end, int limitAddress);
        bool Calibrate(CCommManager* manager) override;
    };

    class CObjCaliTemUpper : public LarchRangePoint {
    public:
        CObjCaliTemUpper() : LarchRangePoint(End::Upper, 76) {}
    };

    class CObjCaliTemLower : public LarchRangePoint {
    public:
        CObjCaliTemLower() : LarchRangePoint(End::Lower, 80) {}
    };

    // ---- Read-back values ----

    // A quantity the device reports, with the monitor's alarm texts.
    class MonitorReadBack : public LarchReadBack {
    public:
        explicit MonitorReadBack(LarchReadBacks::Quantity quantity) : LarchReadBack(quantity, AlarmTable::Monitor) {}
    };

    class CObjGetValueAlarm : public MonitorReadBack {
    public:
        CObjGetValueAlarm() : MonitorReadBack(LarchReadBacks::Quantity::Alarm) {}
    };

    class CObjGetValuePV : public MonitorReadBack {
    public:
        CObjGetValuePV() : MonitorReadBack(LarchReadBacks::Quantity::PrimaryValue) {}
    };

    class CObjGetValueRtd : public MonitorReadBack {
    public:
        CObjGetValueRtd() : MonitorReadBack(LarchReadBacks::Quantity::Resistance) {}
    };

    class CObjGetValueMV : public MonitorReadBack {
    public:
        CObjGetValueMV() : MonitorReadBack(LarchReadBacks::Quantity::Millivolts) {}
    };

    class CObjGetValueCJC : public MonitorReadBack {
    public:
        CObjGetValueCJC() : MonitorReadBack(LarchReadBacks::Quantity::ColdJunction) {}
    };

    class CObjGetValueOut : public MonitorReadBack {
    public:
        CObjGetValueOut() : MonitorReadBack(LarchReadBacks::Quantity::Output) {}
    };

    CObjCaliTemUpper caliTemUpper;
    CObjCaliTemLower caliTemLower;

    CObjGetValueAlarm getValueAlarm;
    CObjGetValuePV getValuePV;
    CObjGetValueRtd getValueRtd;
    CObjGetValueMV getValueMV;
    CObjGetValueCJC getValueCJC;
    CObjGetValueOut getValueOut;
};
