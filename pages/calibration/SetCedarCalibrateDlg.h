#pragma once

#include "CalibrationPage.h"
#include "CedarCalibrationPoint.h"
#include "CedarCodeReadBack.h"
#include "CedarFloatPoint.h"
#include "CedarFloatReadBack.h"
#include "CedarOutputPoint.h"
#include "CedarResistanceReadBack.h"
#include "CedarStateReadBack.h"
#include "CedarCommands.h"

#include <QString>

class QComboBox;

// Calibration page of the safety temperature transmitters (Cedar): input coefficients, the
// master's supply measurements, both processors' flash checksums, the output points, the
// internal diagnosis switch, a fixed-output panel and the read-back of converter codes,
// diagnosis and alarm states and measured values. Which input points and read-back values
// exist depends on the model's input type when the page is built.
class SetCedarCalibrateDlg : public CalibrationPage {
    Q_OBJECT
public:
    explicit SetCedarCalibrateDlg(CCommManager* manager, QWidget* parent = nullptr);

    // The select-all flags (see SelectAllToggle).
    static bool s_selectAllPoints;     // set at program start
    static bool s_selectAllVariables;  // clear at program start

    static constexpr quint32 kFullScaleCode = 8388592;  // 0x7FFFF0
    static constexpr double kReferenceOhms = 300.1;
    static constexpr double kMillivoltConstant = 838859200.0;  // full-scale code x 100 mV
    // How long the master's supply needs to settle under the fixed output before it is read.
    static constexpr int kSupplySettleMs = 2000;

    // ---- Calibration points ----

    // Resistance coefficient, measured with the 300.1 Ω reference resistor connected.
    class CObjCaliRtd : public CedarFloatPoint {
    public:
        CObjCaliRtd() : CedarFloatPoint(74, {&SCedarBlock::CaliLimitRtdMax, &SCedarBlock::CaliLimitRtdMin}) {}
        bool Calibrate(CCommManager* manager) override;
    };

    // Millivolt coefficient, measured with 100 mV applied.
    class CObjCaliMV : public CedarFloatPoint {
    public:
        CObjCaliMV() : CedarFloatPoint(66, {&SCedarBlock::CaliLimitMVMax, &SCedarBlock::CaliLimitMVMin}) {}
        bool Calibrate(CCommManager* manager) override;
    };

    // The master's 12 V supply as it measures it while it drives a fixed output.
    class CObjCaliMasterVCC12V : public CedarFloatPoint {
    public:
        CObjCaliMasterVCC12V()
            : CedarFloatPoint(90, {&SCedarBlock::CaliLimitVcc12VMax, &SCedarBlock::CaliLimitVcc12VMin})
        {
        }
        bool Calibrate(CCommManager* manager) override;
    };

    class CObjCaliMasterVCC3V : public CedarFloatPoint {
    public:
        CObjCaliMasterVCC3V()
            : CedarFloatPoint(94, {&SCedarBlock::CaliLimitVcc3VMax, &SCedarBlock::CaliLimitVcc3VMin})
        {
        }
        bool Calibrate(CCommManager* manager) override;
    };

    // A processor's flash checksum: read where the device computes it, stored where the
    // device compares it.
    class CedarChecksumPoint : public CedarCalibrationPoint {
    public:
        CedarChecksumPoint(int readAddress, int storeAddress) : m_readAddress(readAddress), m_storeAddress(storeAddress) {}
        bool Calibrate(CCommManager* manager) override;
        bool SaveValue(CCommManager* manager) override;

    private:
        int m_readAddress;
        int m_storeAddress;
    };

    class CObjCaliSlaverFlashCRC : public CedarChecksumPoint {
    public:
        CObjCaliSlaverFlashCRC() : CedarChecksumPoint(176, 104) {}
    };

    class CObjCaliMasterFlashCRC : public CedarChecksumPoint {
    public:
        CObjCaliMasterFlashCRC() : CedarChecksumPoint(174, 102) {}
    };

    class CObjCali4mA : public CedarOutputPoint {
    public:
        CObjCali4mA()
            : CedarOutputPoint({CedarCommand::kDrive4mA, 110, 18}, {&SCedarBlock::CaliLimit4mAMax, &SCedarBlock::CaliLimit4mAMin})
        {
        }
    };

    class CObjCali20mA : public CedarOutputPoint {
    public:
        CObjCali20mA()
            : CedarOutputPoint({CedarCommand::kDrive20mA, 110, 22}, {&SCedarBlock::CaliLimit20mAMax, &SCedarBlock::CaliLimit20mAMin})
        {
        }
    };

    // Switches the device's internal diagnosis on whenever the page saves with it ticked.
    class CObjCaliDiagnoseOpen : public CedarCalibrationPoint {
    public:
        bool SaveValue(CCommManager* manager) override;
    };

    // ---- Read-back values ----

    class CObjGetValueCH1AD : public CedarCodeReadBack {
    public:
        CObjGetValueCH1AD() : CedarCodeReadBack(116, 124) {}
    };

    class CObjGetValueCH2AD : public CedarCodeReadBack {
    public:
        CObjGetValueCH2AD() : CedarCodeReadBack(120, 125) {}
    };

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

    CObjCaliRtd caliRtd;
    CObjCaliMV caliMV;
    CObjCaliMasterVCC12V caliMasterVCC12V;
    CObjCaliMasterVCC3V caliMasterVCC3V;
    CObjCaliSlaverFlashCRC caliSlaverFlashCRC;
    CObjCaliMasterFlashCRC caliMasterFlashCRC;
    CObjCali4mA cali4mA;
    CObjCali20mA cali20mA;
    CObjCaliDiagnoseOpen caliDiagnoseOpen;

    CObjGetValueCH1AD getValueCH1AD;
    CObjGetValueCH2AD getValueCH2AD;
    CObjGetValueDiagnosis getValueDiagnosis;
    CObjGetValueAlarm getValueAlarm;
    CObjGetValuePV getValuePV;
    CObjGetValueRtd getValueRtd;
    CObjGetValueMV getValueMV;
    CObjGetValueCJC getValueCJC;
    CObjGetValueOut getValueOut;

    QComboBox* outputTypeCombo = nullptr;
};
