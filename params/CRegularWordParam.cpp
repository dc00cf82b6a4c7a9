/*
 * Reads and writes one register word of a Regular-protocol device. The word is converted to the
 * value text by dividing by the factor, and back by multiplying by it.
 */
#include "CRegularWordParam.h"

#include "CCommManager.h"
#include "CrtNumber.h"
#include "DeviceWord.h"
#include "RegularCommands.h"


CRegularWordParam::CRegularWordParam(int address, double factor, const char* format)
    : m_address(address), m_factor(factor), m_format(format)
{
}

bool CRegularWordParam::Upload(CCommManager* manager)
{
    int word = 0;
    if (!manager->ReadRegularParam(m_address, RegularCommand::kRead, word))
        return false;
    // Only a successful read replaces the value text; a failed one leaves it as it was.
    valueText = TextFromWord(word);
    return true;
}

bool CRegularWordParam::Download(CCommManager* manager)
{
    return manager->WriteRegularParam(m_address, RegularCommand::kWrite, WordFromText(valueText));
}

QString CRegularWordParam::TextFromWord(int word) const
{
    // m_format must take exactly one double. With factor 10 and format "%.1f", word 235 shows as
    // "23.5".
    return QString::asprintf(m_format, word / m_factor);
}

int CRegularWordParam::WordFromText(const QString& text) const
{
    // "23.5" times factor 10 gives 235 before it becomes a device word.
    return DeviceWordFromScaled(CrtToDouble(text) * m_factor);
}

float CRegularWordParam::SingleValue() const
{
    return static_cast<float>(CrtToDouble(valueText));
}
