#pragma once

#include "CConfigObjProcess.h"

// A parameter shown in a combo box (comboCtrl). A value that is not among the items shows
// as "Unknown". Without a combo box the value cannot be shown or taken: both fail.
class CObjComboProcess : public CConfigObjProcess {
public:
    bool Upload(CCommManager* manager) override;
    bool Download(CCommManager* manager) override;
    bool ValueToScreen() override;
    bool ScreenToValue() override;
    QString GetScreenText() override;
    bool CheckValue() override;
    QWidget* ValueControl() const override;

private:
    // The text the combo box shows, typed or selected; a drop-down list without a
    // selection shows its placeholder.
    void SetComboText(const QString& text);
    QString ComboText() const;
};
