/*
 * Swaps the global language for one scope and restores it afterwards.
 */
#include "ParamFakes.h"

#include "Language.h"

LanguageScope::LanguageScope(const char* language) : m_saved(g_strLanguage)
{
    g_strLanguage = QString::fromUtf8(language);
}

LanguageScope::~LanguageScope()
{
    g_strLanguage = m_saved;
}
