#pragma once

#include "CedarFloatReadBack.h"
#include "CedarRangePoint.h"
#include "CedarResistanceReadBack.h"
#include "CedarStateReadBack.h"
#include "TransmitterMonitorPage.h"

// Monitor value page of the safety temperature transmitters (Cedar): diagnosis and alarm
// states, the process value, the raw sensor quantities and the output current, and the
// range calibration of the process value.
class MonitCedarValueDlg : public TransmitterMonitorPage {
    Q_OBJECT
public:
    explicit MonitCedarValueDlg(CCommManager* manager, QWidget* parent = nullptr);

    // The select-all flag of the read-back values (see SelectAllToggle); clear at program start.
    static bool s_selectAllVariables;

    // The order and span of the range, after the limits of each end.
    bool CheckAll() override;

    // ---- Range points ----

    class CObjCaliTemUpper : public CedarRangePoint {
    public:
        CObjCaliTemUpper() : CedarRangePoint(End::Upper, 134, 58) {}
    };

    class CObjCaliTemLower : public CedarRangePoint {
    public:
        CObjCaliTemLower() : CedarRangePoint(End::Lower, 134, 62) {}
    };

    // ---- Read-back values ----

    class CObjGetValueDiagnosis : public CedarStateReadBack {
    public:
        CObjGetValueDiagnosis();
    };

    class CObjGetValueAlarm : public CedarStateReadBack {
    public:
        CObjGetValueAlarm();
    };

    class CObjGetValuePV : public CedarFloatReadBack {
    public:
        CObjGetValuePV() : CedarFloatReadBack(134) {}
    };

    class CObjGetValueRtd : public CedarResistanceReadBack {};

    class CObjGetValueMV : public CedarFloatReadBack {
    public:
        CObjGetValueMV() : CedarFloatReadBack(150) {}
    };

    class CObjGetValueCJC : public CedarFloatReadBack {
    public:
        CObjGetValueCJC() : CedarFloatReadBack(146) {}
    };

    class CObjGetValueOut : public CedarFloatReadBack {
    public:
        CObjGetValueOut() : CedarFloatReadBack(154) {}
    };

    CObjCaliTemUpper caliTemUpper;
    CObjCaliTemLower caliTemLower;

    CObjGetValueDiagnosis getValueDiagnosis;
    CObjGetValueAlarm getValueAlarm;
    CObjGetValuePV getValuePV;
    CObjGetValueRtd getValueRtd;
    CObjGetValueMV getValueMV;
    CObjGetValueCJC getValueCJC;
    CObjGetValueOut getValueOut;
};
