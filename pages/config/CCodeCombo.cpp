/*
 * Maps between a device code and the combo text through the table and the fallback. Upload reads a
 * code through the subclass and shows its text; Download turns the text back into a code for the
 * subclass to write.
 */
#include "CCodeCombo.h"

CCodeCombo::CCodeCombo(std::span<const CodeText> table, const CodeFallback& fallback)
    : m_table(table), m_fallback(fallback)
{
}

bool CCodeCombo::Upload(CCommManager* manager)
{
    int code = 0;
    if (!ReadCode(manager, code))
        return false;
    valueText = TextOf(code);
    return true;
}

bool CCodeCombo::Download(CCommManager* manager)
{
    // With listedOnly set, a text missing from the table is refused before any write; otherwise it
    // goes out as the fallback code.
    if (m_fallback.listedOnly && !CodeOfText(m_table, valueText))
        return RefuseUnknown();
    return WriteCode(manager, CodeOf(valueText));
}

QString CCodeCombo::TextOf(int code) const
{
    if (const std::optional<QString> text = TextOfCode(m_table, code))
        return *text;
    // For an unlisted code: the fallback's own text, else its unknown text, else the generic
    // unknown text.
    if (m_fallback.english)
        return TextIn(m_fallback.english, m_fallback.chinese);
    return m_fallback.unknown ? QString::fromUtf8(m_fallback.unknown) : UnknownText();
}

int CCodeCombo::CodeOf(const QString& text) const
{
    return CodeOfText(m_table, text).value_or(m_fallback.code);
}
