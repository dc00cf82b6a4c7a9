#pragma once

#include "CalibrationPage.h"
#include "CedarCodeReadBack.h"
#include "CedarCommands.h"
#include "CedarDrivenPoint.h"
#include "CedarFloatPoint.h"
#include "CedarFloatReadBack.h"

// Calibration page of the Rowan three-channel isolators: the 20 mA point of each input,
// which the device measures, and the 4 mA and 20 mA points of each output, to which the
// device drives all three outputs at once while the technician types the measured current.
// Every saved value is committed at once. The read-back shows each channel's converter
// code, input current and output current. No fixed-output panel.
class SetRowanCalibrateDlg : public CalibrationPage {
    Q_OBJECT
public:
    explicit SetRowanCalibrateDlg(CCommManager* manager, QWidget* parent = nullptr);

    // The select-all flags (see SelectAllToggle); both clear at program start.
    static bool s_selectAllPoints;
    static bool s_selectAllVariables;

    // ---- Calibration points ----

    // An input's 20 mA point: what the device measures with 20 mA applied, read from its
    // measuring register, stored at the point's register.
    class CInputPoint : public CedarFloatPoint {
    public:
        CInputPoint(int measureAddress, int storeAddress);
        bool Calibrate(CCommManager* manager) override;

    private:
        int m_measureAddress;
    };

    class CObjCalibInput20mACH1 : public CInputPoint {
    public:
        CObjCalibInput20mACH1() : CInputPoint(232, 96) {}
    };

    class CObjCalibInput20mACH2 : public CInputPoint {
    public:
        CObjCalibInput20mACH2() : CInputPoint(236, 100) {}
    };

    class CObjCalibInput20mACH3 : public CInputPoint {
    public:
        CObjCalibInput20mACH3() : CInputPoint(240, 104) {}
    };

    // The output points: one drive command per current for all three outputs.
    class COutput20mAPoint : public CedarDrivenPoint {
    public:
        explicit COutput20mAPoint(int storeAddress);
    };

    class COutput4mAPoint : public CedarDrivenPoint {
    public:
        explicit COutput4mAPoint(int storeAddress);
    };

    class CObjCalibOutput20mACH1 : public COutput20mAPoint {
    public:
        CObjCalibOutput20mACH1() : COutput20mAPoint(40) {}
    };

    class CObjCalibOutput4mACH1 : public COutput4mAPoint {
    public:
        CObjCalibOutput4mACH1() : COutput4mAPoint(36) {}
    };

    class CObjCalibOutput20mACH2 : public COutput20mAPoint {
    public:
        CObjCalibOutput20mACH2() : COutput20mAPoint(112) {}
    };

    class CObjCalibOutput4mACH2 : public COutput4mAPoint {
    public:
        CObjCalibOutput4mACH2() : COutput4mAPoint(108) {}
    };

    class CObjCalibOutput20mACH3 : public COutput20mAPoint {
    public:
        CObjCalibOutput20mACH3() : COutput20mAPoint(120) {}
    };

    class CObjCalibOutput4mACH3 : public COutput4mAPoint {
    public:
        CObjCalibOutput4mACH3() : COutput4mAPoint(116) {}
    };

    // ---- Read-back values ----

    class CObjGetValueADCH1 : public CedarCodeReadBack {
    public:
        CObjGetValueADCH1() : CedarCodeReadBack(220, 217) {}
    };

    class CObjGetValueADCH2 : public CedarCodeReadBack {
    public:
        CObjGetValueADCH2() : CedarCodeReadBack(224, 218) {}
    };

    class CObjGetValueADCH3 : public CedarCodeReadBack {
    public:
        CObjGetValueADCH3() : CedarCodeReadBack(228, 219) {}
    };

    class CObjGetValueInputCH1 : public CedarFloatReadBack {
    public:
        CObjGetValueInputCH1() : CedarFloatReadBack(244) {}
    };

    class CObjGetValueInputCH2 : public CedarFloatReadBack {
    public:
        CObjGetValueInputCH2() : CedarFloatReadBack(248) {}
    };

    class CObjGetValueInputCH3 : public CedarFloatReadBack {
    public:
        CObjGetValueInputCH3() : CedarFloatReadBack(252) {}
    };

    class CObjGetValueOutputCH1 : public CedarFloatReadBack {
    public:
        CObjGetValueOutputCH1() : CedarFloatReadBack(268) {}
    };

    class CObjGetValueOutputCH2 : public CedarFloatReadBack {
    public:
        CObjGetValueOutputCH2() : CedarFloatReadBack(272) {}
    };

    class CObjGetValueOutputCH3 : public CedarFloatReadBack {
    public:
        CObjGetValueOutputCH3() : CedarFloatReadBack(276) {}
    };

    CObjCalibInput20mACH1 calibInput20mACH1;
    CObjCalibInput20mACH2 calibInput20mACH2;
    CObjCalibInput20mACH3 calibInput20mACH3;
    CObjCalibOutput20mACH1 calibOutput20mACH1;
    CObjCalibOutput4mACH1 calibOutput4mACH1;
    CObjCalibOutput20mACH2 calibOutput20mACH2;
    CObjCalibOutput4mACH2 calibOutput4mACH2;
    CObjCalibOutput20mACH3 calibOutput20mACH3;
    CObjCalibOutput4mACH3 calibOutput4mACH3;

    CObjGetValueADCH1 getValueADCH1;
    CObjGetValueADCH2 getValueADCH2;
    CObjGetValueADCH3 getValueADCH3;
    CObjGetValueInputCH1 getValueInputCH1;
    CObjGetValueInputCH2 getValueInputCH2;
    CObjGetValueInputCH3 getValueInputCH3;
    CObjGetValueOutputCH1 getValueOutputCH1;
    CObjGetValueOutputCH2 getValueOutputCH2;
    CObjGetValueOutputCH3 getValueOutputCH3;
};
