#pragma once

#include "ConfigMaplePage.h"
#include "CObjEditProcess.h"
#include "CRegularWordParam.h"

// Output of a Maple temperature isolator: damping, output limits and alarm currents, and
// the hidden closing parameter whose command ends every page upload and download.
// Loop-powered models have no short-circuit alarm.
class ConfigMapleOutputDlg : public ConfigMaplePage {
    Q_OBJECT
public:
    // The setting 0..10 as a device code in both bytes of its register.
    class CObjDamp : public CRegularWordParam {
    public:
        CObjDamp();
        bool Upload(CCommManager* manager) override;
        bool Download(CCommManager* manager) override;
        bool CheckValue() override;
    };

    // What a current parameter accepts: its limits and refusal texts, which differ for
    // loop-powered models (the loop itself needs 3.6 mA).
    struct CurrentLimits {
        float min;
        float minLoopPowered;
        float max;
        const char* english;
        const char* englishLoopPowered;
        const char* chinese;
        const char* chineseLoopPowered;
    };

    // A current in mA, held in thousandths of a milliampere.
    class CCurrentParam : public CRegularWordParam {
    public:
        CCurrentParam(int address, const CurrentLimits& limits);
        bool CheckValue() override;

    private:
        const CurrentLimits& m_limits;
    };

    class CObjOutHigh : public CCurrentParam {
    public:
        CObjOutHigh();
    };
    class CObjOutLow : public CCurrentParam {
    public:
        CObjOutLow();
    };
    class CObjOutMax : public CCurrentParam {
    public:
        CObjOutMax();
    };
    class CObjOutMin : public CCurrentParam {
    public:
        CObjOutMin();
    };
    class CObjOutBreak : public CCurrentParam {
    public:
        CObjOutBreak();
    };
    class CObjOutShort : public CCurrentParam {
    public:
        CObjOutShort();
    };

    // The closing command: the device takes over what the page wrote (or ends a read).
    // Aducm361 devices also get their channel layout in the factory, and have it compared
    // in the user release.
    class CObjDownloadConfirm : public CObjEditProcess {
    public:
        bool Upload(CCommManager* manager) override;
        bool Download(CCommManager* manager) override;
    };

    explicit ConfigMapleOutputDlg(CCommManager* manager, QWidget* parent = nullptr);

    // Adds the order checks: output upper limit above the lower one, upper alarm above
    // the lower alarm, each by at least 0.01 mA.
    bool CheckAll() override;

private:

    CObjDamp m_damp;
    CObjOutHigh m_outHigh;
    CObjOutLow m_outLow;
    CObjOutMax m_outMax;
    CObjOutMin m_outMin;
    CObjOutBreak m_outBreak;
    CObjOutShort m_outShort;
    CObjDownloadConfirm m_downloadConfirm;
};
