#pragma once

#include "CfgCedarInputInfoDlg.h"

// Input of a Larch transmitter: the Cedar page on the Larch registers. Its PV unit
// selector offers the units of the chosen sensor type's quantity (temperature, resistance
// or voltage), the unit labels of offset and range follow it, and the range is checked in
// the sensor type's unit whatever unit the user works in.
class CfgLarchInputInfoDlg : public CfgCedarInputInfoDlg {
    Q_OBJECT
public:
    explicit CfgLarchInputInfoDlg(CCommManager* manager, QWidget* parent = nullptr);

protected:
    void GraduationChosen(const GraduationRecord& record) override;
    void PvUnitRead(int code, const QString& unit) override;
    void PvUnitChosen(const QString& unit) override;
    float ToGraduationUnit(float value, const QString& unit) const override;

private:
    void OfferPvUnits(const QStringList& units);
};
