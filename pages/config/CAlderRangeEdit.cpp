#include "CAlderRangeEdit.h"

#include "CAlderTypeCombo.h"
#include "ConfigAlderPage.h"

CAlderRangeEdit::CAlderRangeEdit(int typeAddress, const UnitRange& milliamp, const UnitRange& volt)
    : CSignalRangeEdit(milliamp, volt, ConfigAlderPage::kRefusalCaption), m_typeAddress(typeAddress)
{
}

bool CAlderRangeEdit::Upload(CCommManager* manager)
{
    int type = 0;
    if (!CAlderTypeCombo::ReadTypeCode(manager, m_typeAddress, type))
        return false;
    if (type > CAlderTypeCombo::kBipolarVoltage)
        return true;
    SetUnit(type == CAlderTypeCombo::kCurrent ? SignalUnit::Milliamp : SignalUnit::Volt);
    return CSignalRangeEdit::Upload(manager);
}
