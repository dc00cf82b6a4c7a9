#pragma once

#include "CConfigObjProcess.h"

// A parameter shown in a combo box (comboCtrl). A value that is not among the items shows
// as "Unknown". Without a combo box the value cannot be shown or taken: both fail.
//
// "Unknown" never goes back to the device: the check refuses it, naming the parameter,
// so that a device value this program has no item for (a unit, a sensor type) is not
// overwritten by whatever code a derived class would write for an unlisted text.
class CObjComboProcess : public CConfigObjProcess {
public:
    // The text of a value that is none of the items.
    static const QString& UnknownText();

    // The caption of the check's refusal: that of the family's page checks.
    QString checkCaption = QStringLiteral("Error");

    bool Upload(CCommManager* manager) override;
    bool Download(CCommManager* manager) override;
    bool ValueToScreen() override;
    bool ScreenToValue() override;
    QString GetScreenText() override;
    bool CheckValue() override;
    QWidget* ValueControl() const override;

protected:
    // Refuses the value as one the program has no item for, naming the parameter; false.
    bool RefuseUnknown() const;

private:
    // The text the combo box shows, typed or selected; a drop-down list without a
    // selection shows its placeholder.
    void SetComboText(const QString& text);
    QString ComboText() const;
};
