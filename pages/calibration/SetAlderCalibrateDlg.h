#pragma once

#include "CalibrationPage.h"
#include "RegularInputPoint.h"
#include "RegularOutputPoint.h"
#include "RequiredValuePoint.h"

// Calibration page of the Alder signal isolators: four input points whose values are the
// converter codes the device measures, and four output points that the device drives to
// fixed codes while the technician types the value of the reference instrument. On a
// bipolar ("负电压") side the 4 mA and 20 mA positions calibrate −10 V and 10 V and the
// 1 V and 10 V points of that side are left off the page, so that they are neither
// checked nor saved (their stored calibration stays). There are no limits, but a ticked
// point must hold a value; nothing is polled. Every save ends with the device's
// end-of-calibration command; a check that refuses a point sends nothing at all.
class SetAlderCalibrateDlg : public CalibrationPage {
    Q_OBJECT
public:
    explicit SetAlderCalibrateDlg(CCommManager* manager, QWidget* parent = nullptr);

    // The select-all flag of the points (see SelectAllToggle); set at program start.
    static bool s_selectAllPoints;

    static constexpr int kEndAddress = 352;
    static constexpr int kEndCommand = 13;

    // Whether a side of the model (its inputType or outputType) is the bipolar voltage.
    static bool IsNegativeSide(const QString& modelType);

    class CObjCalibInput4mA : public RequiredValuePoint<RegularInputPoint> {
    public:
        explicit CObjCalibInput4mA(bool negative);
    };
    class CObjCalibInput20mA : public RequiredValuePoint<RegularInputPoint> {
    public:
        explicit CObjCalibInput20mA(bool negative);
    };
    class CObjCalibInput1V : public RequiredValuePoint<RegularInputPoint> {
    public:
        CObjCalibInput1V();
    };
    class CObjCalibInput10V : public RequiredValuePoint<RegularInputPoint> {
    public:
        CObjCalibInput10V();
    };
    class CObjCalibOutput4mA : public RequiredValuePoint<RegularOutputPoint> {
    public:
        explicit CObjCalibOutput4mA(bool negative);
    };
    class CObjCalibOutput20mA : public RequiredValuePoint<RegularOutputPoint> {
    public:
        explicit CObjCalibOutput20mA(bool negative);
    };
    class CObjCalibOutput1V : public RequiredValuePoint<RegularOutputPoint> {
    public:
        CObjCalibOutput1V();
    };
    class CObjCalibOutput10V : public RequiredValuePoint<RegularOutputPoint> {
    public:
        CObjCalibOutput10V();
    };

    // The checked and saved points, then the end command whatever the save gave; nothing
    // when the check refuses.
    bool CheckAndSave() override;

    const bool negativeInput;
    const bool negativeOutput;

    CObjCalibInput4mA calibInput4mA;
    CObjCalibInput20mA calibInput20mA;
    CObjCalibInput1V calibInput1V;
    CObjCalibInput10V calibInput10V;
    CObjCalibOutput4mA calibOutput4mA;
    CObjCalibOutput20mA calibOutput20mA;
    CObjCalibOutput1V calibOutput1V;
    CObjCalibOutput10V calibOutput10V;
};
