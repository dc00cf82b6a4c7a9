#include "CCedarCodeCombo.h"

#include "CCommManager.h"
#include "CedarCommands.h"

QString CedarCodeToText(std::span<const CedarCodeText> table, int code, const QString& otherText)
{
    for (const CedarCodeText& entry : table) {
        if (entry.code == code)
            return QString::fromUtf8(entry.text);
    }
    return otherText;
}

CCedarCodeCombo::CCedarCodeCombo(int address, std::span<const CedarCodeText> table, const char* otherText, int otherCode)
    : m_address(address), m_table(table), m_otherText(otherText), m_otherCode(otherCode)
{
}

CCedarCodeCombo::CCedarCodeCombo(int address, std::span<const CedarCodeText> table, int otherCode)
    : CCedarCodeCombo(address, table, nullptr, otherCode)
{
}

bool CCedarCodeCombo::Upload(CCommManager* manager)
{
    quint8 code = 0;
    if (!ReadCode(manager, code))
        return false;
    valueText = TextOf(code);
    return true;
}

bool CCedarCodeCombo::Download(CCommManager* manager)
{
    return manager->WriteCedarByte(m_address, CedarCommand::kWriteByte, static_cast<quint8>(CodeOf(valueText)));
}

QString CCedarCodeCombo::TextOf(int code) const
{
    return CedarCodeToText(m_table, code, m_otherText ? QString::fromUtf8(m_otherText) : UnknownText());
}

int CCedarCodeCombo::CodeOf(const QString& text) const
{
    for (const CedarCodeText& entry : m_table) {
        if (text == QString::fromUtf8(entry.text))
            return entry.code;
    }
    return m_otherCode;
}

bool CCedarCodeCombo::ReadCode(CCommManager* manager, quint8& code) const
{
    return manager->ReadCedarByte(m_address, CedarCommand::kReadByte, code);
}
