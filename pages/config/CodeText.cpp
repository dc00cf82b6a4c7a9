/*
 * Maps between register codes and display texts by a linear search through a CodeText table. When
 * codes or texts repeat, the first matching entry wins.
 */
#include "CodeText.h"

#include "Language.h"

std::optional<QString> TextOfCode(std::span<const CodeText> table, int code)
{
    for (const CodeText& entry : table) {
        if (entry.code == code)
            return TextIn(entry.english, entry.chinese);
    }
    return std::nullopt;
}

std::optional<int> CodeOfText(std::span<const CodeText> table, const QString& text)
{
    for (const CodeText& entry : table) {
        // Both languages are accepted, whatever the current one is, so a text stored under either
        // language still finds its code.
        if (text == QString::fromUtf8(entry.english) || (entry.chinese && text == QString::fromUtf8(entry.chinese)))
            return entry.code;
    }
    return std::nullopt;
}

QString TextIn(const char* english, const char* chinese)
{
    // A null Chinese text skips Tr and yields the English text in both languages.
    return chinese ? Tr(english, chinese) : QString::fromUtf8(english);
}
