#pragma once

#include "CMySettingDlgST.h"
#include "ModelRecords.h"

// Base of the monitor value pages: a calibration page whose points are range calibrations
// ("校准"). The user applies the process value that should become a range end, takes what
// the device measures and saves it as the new range limit. Saving reports no progress per
// point and, on a failure, leaves the saving text on the status line. The range checks go
// by the sensor type chosen last on the family's configuration page.
class MyMoniValueDlgST : public CMySettingDlgST {
    Q_OBJECT
public:
    // How long the input settles before a range button reads what the device measures.
    static constexpr int kSettleMs = 500;

    // `graduation`: where the current model keeps the family's sensor type.
    // `englishTexts`: the page has English messages (else Chinese in either language).
    explicit MyMoniValueDlgST(CCommManager* manager, QWidget* parent = nullptr,
                              GraduationRecord ModelVersionRecord::*graduation = &ModelVersionRecord::currentGraduationCedar,
                              bool englishTexts = false);

    bool SaveAll() override;
    bool CheckAll() override;

    // "保存校准值": without a sensor type read or chosen on the configuration page there is
    // no range to check against, and the user is sent there; otherwise check, then save.
    bool SaveRange();
    // The save button: SaveRange as an action.
    void OnSaveRange();

    // The sensor type the range checks go by, as the current model holds it now.
    const GraduationRecord& Graduation() const;
    bool HasEnglishTexts() const { return m_englishTexts; }

protected:
    // The span of the range being saved: the lower end not above the upper one, and at
    // least the sensor type's smallest span. A refusal is explained under "error".
    bool CheckSpan(float upper, float lower);
    // A range button: polling rests while the input settles and the device is read; the
    // reading is shown when it succeeded, and polling resumes either way.
    void RunCalibration(CSetObjProcess& point) override;

private:
    QString Text(const char* english, const char* chinese) const;
    bool RefuseSpan(const QString& text);

    GraduationRecord ModelVersionRecord::*m_graduation;
    bool m_englishTexts;
};
