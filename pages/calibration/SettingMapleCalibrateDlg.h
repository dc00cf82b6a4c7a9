#pragma once

#include "CalibrationPage.h"
#include "MapleMillivoltPoint.h"
#include "MapleOutputPoint.h"
#include "MapleResistancePoint.h"
#include "MapleWordReadBack.h"

class QComboBox;

// Calibration page of the Maple temperature isolators: per channel the resistance and
// millivolt input coefficients and the 4 and 20 mA output points (also calibratable as 1
// to 5 V or 2 to 10 V), a fixed-output panel driven through the stored output calibration,
// and the read-back of measured values and converter codes. Which points and values exist
// depends on the model's input type and channel layout when the page is built; the values
// a read-back or a point needs from the model are taken when it runs.
class SettingMapleCalibrateDlg : public CalibrationPage {
    Q_OBJECT
public:
    explicit SettingMapleCalibrateDlg(CCommManager* manager, QWidget* parent = nullptr);

    // The select-all flags (see SelectAllToggle).
    static bool s_selectAllPoints;     // set at program start
    static bool s_selectAllVariables;  // clear at program start

    // What the resistance and millivolt buttons wait after emptying the box.
    static constexpr int kButtonPauseMs = 500;

    // ---- Calibration points ----

    class CObjCaliRtdCH1 : public MapleResistancePoint {
    public:
        CObjCaliRtdCH1() : MapleResistancePoint({358, 360, 296, false}) {}
    };

    class CObjCaliRtdCH2 : public MapleResistancePoint {
    public:
        CObjCaliRtdCH2() : MapleResistancePoint({264, 266, 304, true}) {}
    };

    class CObjCaliMVCH1 : public MapleMillivoltPoint {
    public:
        CObjCaliMVCH1() : MapleMillivoltPoint(360, {312, 1, true}) {}
    };

    class CObjCaliMVCH2 : public MapleMillivoltPoint {
    public:
        CObjCaliMVCH2() : MapleMillivoltPoint(266, {316, 1, false}) {}
    };

    // A single-output Aducm361 keeps its 4 mA value where the two-output devices keep the
    // second channel's.
    class CObjCali4mACH1 : public MapleOutputPoint {
    public:
        CObjCali4mACH1() : MapleOutputPoint(Point::At4mA, 320) {}

    protected:
        int StoreAddress() const override;
    };

    class CObjCali20mACH1 : public MapleOutputPoint {
    public:
        CObjCali20mACH1() : MapleOutputPoint(Point::At20mA, 322) {}
    };

    class CObjCali4mACH2 : public MapleOutputPoint {
    public:
        CObjCali4mACH2() : MapleOutputPoint(Point::At4mA, 288) {}
    };

    class CObjCali20mACH2 : public MapleOutputPoint {
    public:
        CObjCali20mACH2() : MapleOutputPoint(Point::At20mA, 290) {}
    };

    // ---- Read-back values ----

    class CObjGetValueRtdCH1 : public MapleWordReadBack {
    public:
        CObjGetValueRtdCH1() : MapleWordReadBack(kHundredths) {}

    protected:
        bool Applies() const override;
        int Address() const override { return 378; }
    };

    class CObjGetValueRtdCH2 : public CObjGetValueRtdCH1 {
    protected:
        int Address() const override;
    };

    class CObjGetValueMVCH1 : public MapleWordReadBack {
    public:
        CObjGetValueMVCH1() : MapleWordReadBack(kMillivolts) {}

    protected:
        bool Applies() const override;
        int Address() const override { return 382; }
    };

    // Two thermocouple inputs report no second millivolt value here.
    class CObjGetValueMVCH2 : public CObjGetValueMVCH1 {
    protected:
        bool Applies() const override;
        int Address() const override;
    };

    // The cold-junction temperature: two words, (value / 256) - 300 ℃, in the processor's
    // word order.
    class CObjGetValueCJCCH1 : public MapleReadBack {
    protected:
        bool Applies() const override;
        bool Read(CCommManager& manager) override;
    };

    // Two-input models report no second cold junction here.
    class CObjGetValueCJCCH2 : public CObjGetValueCJCCH1 {
    protected:
        bool Applies() const override;
    };

    class CObjGetValueOutCH1 : public MapleWordReadBack {
    public:
        CObjGetValueOutCH1() : MapleWordReadBack(kMilliamperes) {}

    protected:
        int Address() const override { return 386; }
    };

    class CObjGetValueOutCH2 : public MapleWordReadBack {
    public:
        CObjGetValueOutCH2() : MapleWordReadBack(kMilliamperes) {}

    protected:
        int Address() const override { return 258; }
    };

    // A converter code of a channel; a one-input model's channel 2 reads channel 1's.
    class MapleCodeReadBack : public MapleWordReadBack {
    public:
        MapleCodeReadBack(int address, int secondInputAddress)
            : MapleWordReadBack(kCode), m_address(address), m_secondInputAddress(secondInputAddress)
        {
        }

    protected:
        int Address() const override;

    private:
        int m_address;
        int m_secondInputAddress;
    };

    class CObjGetAD1CH1 : public MapleCodeReadBack {
    public:
        CObjGetAD1CH1() : MapleCodeReadBack(358, 358) {}
    };

    class CObjGetAD2CH1 : public MapleCodeReadBack {
    public:
        CObjGetAD2CH1() : MapleCodeReadBack(360, 360) {}
    };

    class CObjGetAD1CH2 : public MapleCodeReadBack {
    public:
        CObjGetAD1CH2() : MapleCodeReadBack(358, 264) {}
    };

    class CObjGetAD2CH2 : public MapleCodeReadBack {
    public:
        CObjGetAD2CH2() : MapleCodeReadBack(360, 266) {}
    };

    CObjCaliRtdCH1 caliRtdCH1;
    CObjCaliRtdCH2 caliRtdCH2;
    CObjCaliMVCH1 caliMVCH1;
    CObjCaliMVCH2 caliMVCH2;
    CObjCali4mACH1 cali4mACH1;
    CObjCali20mACH1 cali20mACH1;
    CObjCali4mACH2 cali4mACH2;
    CObjCali20mACH2 cali20mACH2;

    CObjGetValueRtdCH1 getValueRtdCH1;
    CObjGetValueRtdCH2 getValueRtdCH2;
    CObjGetValueMVCH1 getValueMVCH1;
    CObjGetValueMVCH2 getValueMVCH2;
    CObjGetValueCJCCH1 getValueCJCCH1;
    CObjGetValueCJCCH2 getValueCJCCH2;
    CObjGetValueOutCH1 getValueOutCH1;
    CObjGetValueOutCH2 getValueOutCH2;
    CObjGetAD1CH1 getAD1CH1;
    CObjGetAD2CH1 getAD2CH1;
    CObjGetAD1CH2 getAD1CH2;
    CObjGetAD2CH2 getAD2CH2;

    // The output range of each channel ("0/4-20mA", "0/1-5V", "0/2-10V"); channel 2's only
    // where its points exist.
    QComboBox* rangeComboCH1 = nullptr;
    QComboBox* rangeComboCH2 = nullptr;

protected:
    // The resistance and millivolt buttons empty the box and give the technician's
    // connection a moment before the measurement; a failed one puts the value back.
    void RunCalibration(CSetObjProcess& point) override;

private:
    QComboBox* AddRangeCombo(QGridLayout* grid, const char* channel, MapleOutputPoint& at4mA, MapleOutputPoint& at20mA);
};
