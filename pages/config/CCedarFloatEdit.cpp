/*
 * Reads and writes a Cedar float register. The read value is formatted with the printf format
 * given at construction, and the text is turned back into a float through CrtToDouble for a
 * download.
 */
#include "CCedarFloatEdit.h"

#include "CCedarPage.h"
#include "CCommManager.h"
#include "CedarCommands.h"
#include "CrtNumber.h"

#include <QLabel>
#include <QLineEdit>

CCedarFloatEdit::CCedarFloatEdit(int address, const char* format) : m_address(address), m_format(format) {}

bool CCedarFloatEdit::Upload(CCommManager* manager)
{
    float value = 0.0f;
    if (!manager->ReadCedarFloat(m_address, CedarCommand::kReadDword, value))
        return false;
    // m_format must take one double, since the float is promoted through varargs; for example
    // "%.2f" turns 1.5 into "1.50".
    valueText = QString::asprintf(m_format, value);
    return true;
}

bool CCedarFloatEdit::Download(CCommManager* manager)
{
    return manager->WriteCedarFloat(m_address, CedarCommand::kWriteDword, Value());
}

float CCedarFloatEdit::Value() const
{
    return static_cast<float>(CrtToDouble(valueText));
}

bool CCedarFloatEdit::CheckWithin(double value, double min, double max, const QString& message)
{
    // Refusals use the Cedar page caption, so they match the page's own refusals.
    return CheckPresentWithin(value, min, max, message, QString::fromLatin1(CCedarPage::kRefusalCaption));
}

QString CCedarFloatEdit::UnitText() const
{
    // unitCtrl is null when the edit was added without a unit.
    return unitCtrl ? unitCtrl->text() : QString();
}
