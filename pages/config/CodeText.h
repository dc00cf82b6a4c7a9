#pragma once

#include <QString>

#include <optional>
#include <span>

// One code of a device register and the text a page shows for it (UTF-8).
struct CodeText {
    int code;
    const char* english;
    const char* chinese = nullptr;  // null: the same text in both languages
};

// The text of `code` in the current language; none for a code outside the table.
std::optional<QString> TextOfCode(std::span<const CodeText> table, int code);
// The code of a text in either language; none for a text outside the table.
std::optional<int> CodeOfText(std::span<const CodeText> table, const QString& text);

// The text in the current language of a pair whose Chinese may be left out.
QString TextIn(const char* english, const char* chinese);
