/*
 * Puts the Cedar input page on the Larch register layout and overrides its unit hooks. When a
 * graduation record is chosen, the PV unit list is rebuilt from the record's unit and the range
 * labels follow it. When the device reports a PV unit code, the list is rebuilt only if the code
 * is known. When the user picks a unit, only the labels change. Range checks convert values
 * through LarchToGraduationUnit.
 */
#include "CfgLarchInputInfoDlg.h"

#include "CedarUnits.h"
#include "GraduationRecords.h"

#include <QComboBox>

namespace {

constexpr int kLarchGraduationRegisters[] = {2, 3};

const CfgCedarInputInfoDlg::Layout kLarchLayout = {
    .titleEnglish = "Input",
    .graduationRegisters = kLarchGraduationRegisters,
    .refusedGraduationCode = 0xFFFFFFFF,
    .pvUnitRegister = 125,
    .pvUnitCodes = LarchPvUnitCodes(),
    .initialPvUnits = LarchInitialPvUnits,
    .pvUnitPreselected = false,
    .offsetRegister = 44,
    .offsetEnglish = "Temperature drift",
    .offsetMessageEnglish = "Offset shall between -10～+10",
    .upperRegister = 76,
    .upperEnglish = "Upper limit of range",
    .upperOutOfRangeEnglish = "Out of range，",
    .lowerRegister = 80,
    .lowerEnglish = "Lower limit of range",
    .lowerOutOfRangeEnglish = "Out of range，",
    .resistanceRegister = 96,
    .resistanceMessageEnglish = "Resistance compensation shall between -20～+20",
    .cjcRegister = 117,
    .filterCoefficientRegister = 118,
    .filterThresholdRegister = 119,
    .orderMessageEnglish = "Input upper limit of range shall not be less than input lower limit of range！",
    .minimumSpanEnglish = "Min. range is",
};

} // namespace

CfgLarchInputInfoDlg::CfgLarchInputInfoDlg(CCommManager* manager, QWidget* parent)
    : CfgCedarInputInfoDlg(manager, kLarchLayout, parent)
{
}

void CfgLarchInputInfoDlg::GraduationChosen(const GraduationRecord& record)
{
    const QStringList units = LarchPvUnitsLike(record.unit);
    OfferPvUnits(units);
    // If the list is empty, the cleared combo is left alone. If the record's unit is not among the
    // offered units, indexOf gives -1 and Qt leaves no item selected.
    if (!units.isEmpty())
        PvUnitCombo()->setCurrentIndex(units.indexOf(record.unit));
    SetRangeUnits(record.unit);
}

void CfgLarchInputInfoDlg::PvUnitRead(int code, const QString& unit)
{
    // An unknown code keeps the items already offered, but the range labels still take the unit
    // the device reported.
    if (const std::optional<QStringList> units = LarchPvUnitsOfCode(code))
        OfferPvUnits(*units);
    SetRangeUnits(unit);
}

void CfgLarchInputInfoDlg::PvUnitChosen(const QString& unit)
{
    SetRangeUnits(unit);
}

float CfgLarchInputInfoDlg::ToGraduationUnit(float value, const QString& unit) const
{
    return LarchToGraduationUnit(value, unit);
}

void CfgLarchInputInfoDlg::OfferPvUnits(const QStringList& units)
{
    QComboBox* combo = PvUnitCombo();
    // Cleared first so that the units of the previous quantity do not stay next to the new ones.
    combo->clear();
    combo->addItems(units);
}
