#pragma once

#include "CConfigPage.h"
#include "CModbusClosing.h"
#include "CModbusCodeCombo.h"
#include "CModbusWordEdit.h"
#include "CObjComboProcess.h"

struct GraduationRecord;

// Input of a Vesk signal converter: input type (an entry of the VeskVMA graduation
// group), upper and lower input limit, output type, and the closing command that makes
// the device take them (unanswered). The limits are checked against the input type.
class CfgVeskVMAInputInfoDlg : public CConfigPage {
    Q_OBJECT
public:
    explicit CfgVeskVMAInputInfoDlg(CCommManager* manager, QWidget* parent = nullptr);

    // The parameters' own checks, then: the lower limit not above the upper one, and a
    // span of at least the input type's minimum.
    bool CheckAll() override;

    static constexpr char kRefusalCaption[] = "Error";

protected:
    class CObjInputType : public CObjComboProcess {
    public:
        bool Upload(CCommManager* manager) override;
        bool Download(CCommManager* manager) override;
    };

    // A limit of the input range, in tenths in an unsigned word, within the input type's
    // measuring range.
    class CInputLimit : public CModbusWordEdit {
    public:
        CInputLimit(const CObjInputType& inputType, int address);
        bool CheckValue() override;

    private:
        const CObjInputType& m_inputType;
    };

    class CObjInputUpper : public CInputLimit {
    public:
        using CInputLimit::CInputLimit;
    };

    class CObjInputLower : public CInputLimit {
    public:
        using CInputLimit::CInputLimit;
    };

    class CObjOutputType : public CModbusCodeCombo {
    public:
        CObjOutputType();
    };

    class CObjDownloadConfirm : public CModbusClosing {
    public:
        CObjDownloadConfirm();
    };

private:
    void OnInputTypeActivated(int index);
    const GraduationRecord& CheckedGraduation() const;

    CObjInputType m_inputType;
    CObjInputUpper m_inputUpper;
    CObjInputLower m_inputLower;
    CObjOutputType m_outputType;
    CObjDownloadConfirm m_downloadConfirm;
};
