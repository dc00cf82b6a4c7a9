#pragma once

#include "CCedarCodeCombo.h"
#include "CCedarDownloadConfirm.h"
#include "CCedarFloatEdit.h"
#include "CCedarPage.h"
#include "CObjEditProcess.h"

// Output of a Cedar safety transmitter: damping, output limits, alarm currents, current
// inversion, output gain, and the closing confirmation with which the user decides whether
// the downloaded data take effect in the device (command 91) or are discarded (92). The
// Larch page is this page on the Larch register layout.
class CfgCedarOutputInfoDlg : public CCedarPage {
    Q_OBJECT
public:
    explicit CfgCedarOutputInfoDlg(CCommManager* manager, QWidget* parent = nullptr);

    // The parameters' own checks, then the order of the currents: output upper limit not
    // above the upper alarm nor below the output lower limit, which is not below the
    // lower alarm.
    bool CheckAll() override;

    // A float register with the range it must lie in and the message when it does not.
    struct Limit {
        int address;
        float min;
        float max;
        const char* english;
        const char* chinese;
    };

    // Where a family keeps its output settings, and the texts in which its page differs.
    struct Layout {
        int dampRegister;
        const char* dampChinese;
        const char* outHighEnglish;
        Limit outHigh;
        const char* outLowEnglish;
        Limit outLow;
        Limit outMax;
        Limit outMin;
        Limit outBreak;
        Limit outShort;
        int inversionRegister;
        Limit outputGain;
        const char* highBelowLowEnglish;
        const char* confirmChinese;  // "voidHide": the closing parameter has no tree node
    };

protected:
    // Builds every parameter but the closing one, which the most derived page adds last
    // (AddDownloadConfirm), after any closing parameter of its own.
    CfgCedarOutputInfoDlg(CCommManager* manager, const Layout& layout, QWidget* parent);
    void AddDownloadConfirm();

    // Whether the closing parameter asks the user before making the data effective.
    virtual bool AsksForConfirmation() const;

    class CObjDamp : public CCedarFloatEdit {
    public:
        explicit CObjDamp(const Layout& layout);
        bool CheckValue() override;

    private:
        const Layout& m_layout;
    };

    // A float register valid within its limits.
    class CLimitedFloat : public CCedarFloatEdit {
    public:
        CLimitedFloat(const Limit& limit, const char* format);
        bool CheckValue() override;

    private:
        const Limit& m_limit;
    };

    class CObjOutHigh : public CLimitedFloat {
    public:
        using CLimitedFloat::CLimitedFloat;
    };

    class CObjOutLow : public CLimitedFloat {
    public:
        using CLimitedFloat::CLimitedFloat;
    };

    class CObjOutMax : public CLimitedFloat {
    public:
        using CLimitedFloat::CLimitedFloat;
    };

    class CObjOutMin : public CLimitedFloat {
    public:
        using CLimitedFloat::CLimitedFloat;
    };

    class CObjOutBreak : public CLimitedFloat {
    public:
        using CLimitedFloat::CLimitedFloat;
    };

    class CObjOutShort : public CLimitedFloat {
    public:
        using CLimitedFloat::CLimitedFloat;
    };

    class CObjOutputCurse : public CCedarCodeCombo {
    public:
        explicit CObjOutputCurse(int address);
    };

    class CObjOutputGain : public CLimitedFloat {
    public:
        using CLimitedFloat::CLimitedFloat;
    };

    // Closing parameter: the downloaded data take effect or are discarded.
    class CObjDownloadConfirm : public CCedarDownloadConfirm {
    public:
        explicit CObjDownloadConfirm(CfgCedarOutputInfoDlg& page) : CCedarDownloadConfirm(page), m_page(page) {}

    protected:
        bool AsksUser() const override;

    private:
        CfgCedarOutputInfoDlg& m_page;
    };

private:
    const Layout& m_layout;
    CObjDamp m_damp;
    CObjOutHigh m_outHigh;
    CObjOutLow m_outLow;
    CObjOutMax m_outMax;
    CObjOutMin m_outMin;
    CObjOutBreak m_outBreak;
    CObjOutShort m_outShort;
    CObjOutputCurse m_outputCurse;
    CObjOutputGain m_outputGain;
    CObjDownloadConfirm m_downloadConfirm;
};
