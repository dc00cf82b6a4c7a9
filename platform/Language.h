#pragma once

#include <QString>

// The installation's language and release mode, set once from the frame file.
// Only the exact text "English" selects English; anything else (also empty) is Chinese.
extern QString g_strLanguage;
extern QString g_strRelease;

bool IsEnglish();

// Picks the English or the Chinese text of a caption or message (both UTF-8 literals).
QString Tr(const char* english, const char* chinese);
