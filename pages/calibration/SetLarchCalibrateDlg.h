#pragma once

#include "CalibrationPage.h"
#include "CedarCodeReadBack.h"
#include "CedarCommands.h"
#include "CedarFloatPoint.h"
#include "CedarOutputPoint.h"
#include "LarchMeasuredPoint.h"
#include "LarchReadBack.h"

class QComboBox;

// Calibration page of the Larch temperature transmitters, which measure their own input:
// the resistance point (temperature sensor, or a potentiometer of 0 to 10 kΩ or 0 to 1 kΩ,
// chosen with the range combo) and the millivolt point switch the device's input category
// for the measurement; the output points, the output type and the fixed-output panel are
// those of the Cedar page. The read-back values are the quantities the Larch monitor page
// shows too, plus the converter codes. Which points and values exist, and which ranges
// the combo offers, depends on the model's input type when the page is built.
class SetLarchCalibrateDlg : public CalibrationPage {
    Q_OBJECT
public:
    explicit SetLarchCalibrateDlg(CCommManager* manager, QWidget* parent = nullptr);

    // The select-all flags (see SelectAllToggle).
    static bool s_selectAllPoints;     // set at program start
    static bool s_selectAllVariables;  // clear at program start

    // Items of the resistance range combo.
    enum ResistanceRange { kSensor, kPotentiometer10k, kPotentiometer1k };

    // ---- Calibration points ----

    // The input resistance, in the range the combo (selectorCtrl) shows; each range keeps
    // its own value.
    class CObjCaliRtd : public LarchMeasuredPoint {
    public:
        CObjCaliRtd() : LarchMeasuredPoint({&SCedarBlock::CaliLimitRtdMax, &SCedarBlock::CaliLimitRtdMin}) {}
        bool SaveValue(CCommManager* manager) override;

    protected:
        Setting MeasuringSetting() const override;
        bool SwitchesRange() const override { return true; }

    private:
        int Range() const;
    };

    class CObjCaliMV : public LarchMeasuredPoint {
    public:
        CObjCaliMV() : LarchMeasuredPoint({&SCedarBlock::CaliLimitMVMax, &SCedarBlock::CaliLimitMVMin}) {}
        bool SaveValue(CCommManager* manager) override;

    protected:
        Setting MeasuringSetting() const override;
    };

    class CObjCali4mA : public CedarOutputPoint {
    public:
        CObjCali4mA()
            : CedarOutputPoint({CedarCommand::kDrive4mA, 128, 36}, {&SCedarBlock::CaliLimit4mAMax, &SCedarBlock::CaliLimit4mAMin})
        {
        }
    };

    class CObjCali20mA : public CedarOutputPoint {
    public:
        CObjCali20mA()
            : CedarOutputPoint({CedarCommand::kDrive20mA, 128, 40}, {&SCedarBlock::CaliLimit20mAMax, &SCedarBlock::CaliLimit20mAMin})
        {
        }
    };

    // ---- Read-back values ----

    class CObjGetValueCH1AD : public CedarCodeReadBack {
    public:
        CObjGetValueCH1AD() : CedarCodeReadBack(156, 154) {}
    };

    class CObjGetValueCH2AD : public CedarCodeReadBack {
    public:
        CObjGetValueCH2AD() : CedarCodeReadBack(160, 155) {}
    };

    class CObjGetValueAlarm : public LarchReadBack {
    public:
        CObjGetValueAlarm() : LarchReadBack(LarchReadBacks::Quantity::Alarm, AlarmTable::Calibration) {}
    };

    class CObjGetValuePV : public LarchReadBack {
    public:
        CObjGetValuePV() : LarchReadBack(LarchReadBacks::Quantity::PrimaryValue, AlarmTable::Calibration) {}
    };

    class CObjGetValueRtd : public LarchReadBack {
    public:
        CObjGetValueRtd() : LarchReadBack(LarchReadBacks::Quantity::Resistance, AlarmTable::Calibration) {}
    };

    class CObjGetValueMV : public LarchReadBack {
    public:
        CObjGetValueMV() : LarchReadBack(LarchReadBacks::Quantity::Millivolts, AlarmTable::Calibration) {}
    };

    class CObjGetValueCJC : public LarchReadBack {
    public:
        CObjGetValueCJC() : LarchReadBack(LarchReadBacks::Quantity::ColdJunction, AlarmTable::Calibration) {}
    };

    class CObjGetValueOut : public LarchReadBack {
    public:
        CObjGetValueOut() : LarchReadBack(LarchReadBacks::Quantity::Output, AlarmTable::Calibration) {}
    };

    CObjCaliRtd caliRtd;
    CObjCaliMV caliMV;
    CObjCali4mA cali4mA;
    CObjCali20mA cali20mA;

    CObjGetValueCH1AD getValueCH1AD;
    CObjGetValueCH2AD getValueCH2AD;
    CObjGetValueAlarm getValueAlarm;
    CObjGetValuePV getValuePV;
    CObjGetValueRtd getValueRtd;
    CObjGetValueMV getValueMV;
    CObjGetValueCJC getValueCJC;
    CObjGetValueOut getValueOut;

    QComboBox* rangeCombo = nullptr;
    QComboBox* outputTypeCombo = nullptr;

private:
    // The resistance button names the range; a potentiometer range leaves the millivolt
    // point out of the save (unticked and hidden), the sensor range brings it back.
    void OnRangeChanged(int index);

    bool m_hasMillivolts;
};
