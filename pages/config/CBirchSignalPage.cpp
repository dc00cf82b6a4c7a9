/*
 * Builds the rows of one Birch signal: the type combo, then the upper and lower range ends, each
 * with an "mA" unit label. The range ends are then bound to the type combo.
 */
#include "CBirchSignalPage.h"

#include "BirchSignalType.h"
#include "CSignalRangeEdit.h"

#include <QComboBox>

CBirchSignalPage::CBirchSignalPage(CCommManager* manager, QWidget* parent)
    : CConfigPage(manager, kRefusalCaption, parent)
{
}

void CBirchSignalPage::AddSignal(BirchSignalType& type, CSignalRangeEdit& upper, CSignalRangeEdit& lower,
                                 const SignalNames& names)
{
    AddCombo(type, names.type, BirchSignalType::Items())->setCurrentIndex(0);  // current
    AddEdit(upper, names.upper, kInputDecimal, "mA");
    AddEdit(lower, names.lower, kInputDecimal, "mA");
    type.BindRanges({&upper, &lower});
}
