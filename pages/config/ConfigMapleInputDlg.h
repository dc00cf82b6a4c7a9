#pragma once

#include "ConfigMaplePage.h"
#include "CObjComboProcess.h"
#include "CRegularWordParam.h"

#include <QList>

class QLabel;

// Input of a Maple temperature isolator: sensor type, offset and the measuring range of
// one or (for "2In2Out" models) two channels. After every page was downloaded it also
// writes the reference tables of the chosen sensor type into the device.
class ConfigMapleInputDlg : public ConfigMaplePage {
    Q_OBJECT
public:
    // The sensor type, by its graduation code in the low byte of the register it shares
    // with the inspection year. Reading it chooses the graduation that the range
    // parameters after it scale with.
    class CObjGraduation : public CObjComboProcess {
    public:
        bool Upload(CCommManager* manager) override;
        bool Download(CCommManager* manager) override;
        // Lists the sensor types of the model's input kind and selects the first; the
        // current graduation stays as it is.
        void FillList();
        // The user chose item `index`: its record becomes the current graduation.
        void SelectRecord(int index);

        // The unit captions that follow the current graduation (offset and ranges).
        QList<QLabel*> unitLabels;

    private:
        void ShowGraduationUnit();
    };

    // Whole units from -10 in 256ths of a unit; the upload shows the whole units only.
    class CObjTemOffset : public CRegularWordParam {
    public:
        CObjTemOffset();
        bool CheckValue() override;

    protected:
        QString TextFromWord(int word) const override;
        int WordFromText(const QString& text) const override;
    };

    // One end of a channel's measuring range, scaled by the current graduation's code and
    // checked against its limits.
    class CRangeEndParam : public CRegularWordParam {
    public:
        enum class End { Upper, Lower };
        CRangeEndParam(int address, End end);
        bool CheckValue() override;

    protected:
        QString TextFromWord(int word) const override;
        int WordFromText(const QString& text) const override;

    private:
        End m_end;
    };

    class CObjTemUpper : public CRangeEndParam {
    public:
        CObjTemUpper();
    };
    class CObjTemLower : public CRangeEndParam {
    public:
        CObjTemLower();
    };
    class CObjTemUpperCH2 : public CRangeEndParam {
    public:
        CObjTemUpperCH2();
    };
    class CObjTemLowerCH2 : public CRangeEndParam {
    public:
        CObjTemLowerCH2();
    };

    explicit ConfigMapleInputDlg(CCommManager* manager, QWidget* parent = nullptr);

    // Adds the range checks of each channel: lower end not above the upper one, span at
    // least the graduation's minimum.
    bool CheckAll() override;
    int TableWordCount() override;
    bool DownloadTables() override;

private:
    bool CheckChannel(const CRangeEndParam& upper, const CRangeEndParam& lower);

    CObjGraduation m_graduation;
    CObjTemOffset m_temOffset;
    CObjTemUpper m_temUpper;
    CObjTemLower m_temLower;
    CObjTemUpperCH2 m_temUpperCH2;
    CObjTemLowerCH2 m_temLowerCH2;
    // The model had two input channels when the page was built.
    bool m_twoChannels = false;
};
