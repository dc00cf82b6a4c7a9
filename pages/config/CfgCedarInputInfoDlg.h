#pragma once

#include "CCedarByteEdit.h"
#include "CCedarCodeCombo.h"
#include "CCedarFloatEdit.h"
#include "CCedarPage.h"
#include "CObjComboProcess.h"

#include <span>

struct GraduationRecord;

// Input of a Cedar safety transmitter: sensor type, PV unit, offset, measuring range,
// resistance compensation, cold-junction switch and recursive filter. The range is checked
// against the sensor type chosen last (CurrentCedarGraduation). The Larch page is this page
// on the Larch register layout, with a PV unit that follows the sensor type.
class CfgCedarInputInfoDlg : public CCedarPage {
    Q_OBJECT
public:
    explicit CfgCedarInputInfoDlg(CCommManager* manager, QWidget* parent = nullptr);

    // The parameters' own checks, then: lower range limit not above the upper one, and a
    // span of at least the sensor type's minimum.
    bool CheckAll() override;

    // Where a family keeps its input settings, and the texts in which its page differs.
    struct Layout {
        const char* titleEnglish;
        std::span<const int> graduationRegisters;  // the code's bytes, most significant first
        quint32 refusedGraduationCode;              // a code that is never written
        int pvUnitRegister;
        std::span<const CodeText> pvUnitCodes;
        QStringList (*initialPvUnits)();
        bool pvUnitPreselected;                     // the first unit is selected at start
        int offsetRegister;
        const char* offsetEnglish;
        const char* offsetMessageEnglish;
        int upperRegister;
        const char* upperEnglish;
        const char* upperOutOfRangeEnglish;
        int lowerRegister;
        const char* lowerEnglish;
        const char* lowerOutOfRangeEnglish;
        int resistanceRegister;
        const char* resistanceMessageEnglish;
        int cjcRegister;
        int filterCoefficientRegister;
        int filterThresholdRegister;
        const char* orderMessageEnglish;
        const char* minimumSpanEnglish;
    };

protected:
    CfgCedarInputInfoDlg(CCommManager* manager, const Layout& layout, QWidget* parent);

    // What a family adds when the user picks a sensor type (already the current one).
    virtual void GraduationChosen(const GraduationRecord& record);
    // What a family adds when the device reported PV unit `code`, shown as `unit`.
    virtual void PvUnitRead(int code, const QString& unit);
    // What a family adds when the user picks a PV unit.
    virtual void PvUnitChosen(const QString& unit);
    // A value typed in `unit`, in the unit of the sensor type's range.
    virtual float ToGraduationUnit(float value, const QString& unit) const;

    QComboBox* PvUnitCombo() const { return m_pvUnit.comboCtrl; }
    // The unit labels of offset and range.
    void SetRangeUnits(const QString& unit);

    // Sensor type: the graduation code spread over byte registers.
    class CObjGraduation : public CObjComboProcess {
    public:
        explicit CObjGraduation(const Layout& layout) : m_layout(layout) {}
        bool Upload(CCommManager* manager) override;
        bool Download(CCommManager* manager) override;

    private:
        const Layout& m_layout;
    };

    class CObjpvUnit : public CCedarCodeCombo {
    public:
        explicit CObjpvUnit(CfgCedarInputInfoDlg& page);
        bool Upload(CCommManager* manager) override;

    private:
        CfgCedarInputInfoDlg& m_page;
    };

    class CObjTemOffset : public CCedarFloatEdit {
    public:
        explicit CObjTemOffset(const Layout& layout);
        bool CheckValue() override;

    private:
        const Layout& m_layout;
    };

    // A limit of the measuring range: within the current sensor type's range.
    class CRangeLimit : public CCedarFloatEdit {
    public:
        CRangeLimit(CfgCedarInputInfoDlg& page, int address, const char* outOfRangeEnglish);
        bool CheckValue() override;

    private:
        CfgCedarInputInfoDlg& m_page;
        const char* m_outOfRangeEnglish;
    };

    class CObjTemUpper : public CRangeLimit {
    public:
        using CRangeLimit::CRangeLimit;
    };

    class CObjTemLower : public CRangeLimit {
    public:
        using CRangeLimit::CRangeLimit;
    };

    class CObjResisOffset : public CCedarFloatEdit {
    public:
        explicit CObjResisOffset(const Layout& layout);
        bool CheckValue() override;

    private:
        const Layout& m_layout;
    };

    class CObjSwitchCJC : public CCedarCodeCombo {
    public:
        explicit CObjSwitchCJC(int address);
    };

    class CObjRecrsFilterCoef : public CCedarByteEdit {
    public:
        using CCedarByteEdit::CCedarByteEdit;
        bool CheckValue() override { return true; }
    };

    class CObjRecrsFilterThreshold : public CCedarByteEdit {
    public:
        using CCedarByteEdit::CCedarByteEdit;
        bool CheckValue() override { return true; }
    };

private:
    void OnGraduationActivated(int index);
    void OnPvUnitActivated(int index);
    float RangeValue(const CConfigObjProcess& limit) const;

    const Layout& m_layout;
    CObjGraduation m_graduation;
    CObjpvUnit m_pvUnit;
    CObjTemOffset m_temOffset;
    CObjTemUpper m_temUpper;
    CObjTemLower m_temLower;
    CObjResisOffset m_resisOffset;
    CObjSwitchCJC m_switchCJC;
    CObjRecrsFilterCoef m_recrsFilterCoef;
    CObjRecrsFilterThreshold m_recrsFilterThreshold;
};
