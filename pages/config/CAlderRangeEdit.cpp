/*
 * Builds an Alder range end titled with the Alder pages' refusal caption.
 */
#include "CAlderRangeEdit.h"

#include "ConfigAlderPage.h"

CAlderRangeEdit::CAlderRangeEdit(const UnitRange& milliamp, const UnitRange& volt)
    : CSignalRangeEdit(milliamp, volt, ConfigAlderPage::kRefusalCaption)
{
}
