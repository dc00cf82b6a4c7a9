#pragma once

#include "CMyDebugGetParaDlgST.h"
#include "CedarFloatReadBack.h"

// Read-back of the calibration data of the safety temperature transmitters (Cedar): input
// coefficients, output points, the master's supply measurements, both processors' stored
// flash checksums and the internal diagnosis switch.
class DebugCedarGetParaDlg : public CMyDebugGetParaDlgST {
    Q_OBJECT
public:
    explicit DebugCedarGetParaDlg(CCommManager* manager, QWidget* parent = nullptr);

    // A stored flash checksum, shown as a decimal number.
    class CObjFlashCRC : public CObjEditProcess {
    public:
        explicit CObjFlashCRC(int address) : m_address(address) {}
        bool Upload(CCommManager* manager) override;

    private:
        int m_address;
    };

    class CObjDiagnoseSwitch : public CObjEditProcess {
    public:
        bool Upload(CCommManager* manager) override;
    };

    CedarFloatReadBack resistance{74};
    CedarFloatReadBack millivolt{66};
    CedarFloatReadBack current4mA{18};
    CedarFloatReadBack current20mA{22};
    CedarFloatReadBack master12V{90};
    CedarFloatReadBack master3V{94};
    CObjFlashCRC masterFlashCRC{102};
    CObjFlashCRC slaveFlashCRC{104};
    CObjDiagnoseSwitch diagnoseSwitch;
};
