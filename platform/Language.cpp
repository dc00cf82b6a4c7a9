/*
 * The comparison with "English" is case-sensitive, so "english" selects Chinese.
 */
#include "Language.h"

QString g_strLanguage;
QString g_strRelease;

bool IsEnglish()
{
    return g_strLanguage == QLatin1String("English");
}

QString Tr(const char* english, const char* chinese)
{
    return QString::fromUtf8(IsEnglish() ? english : chinese);
}
