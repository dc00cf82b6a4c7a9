/*
 * Reads and writes one boolean per key in the user-scope native settings named Tessel/tessel,
 * opening fresh settings on each call; unset keys read false.
 */
#include "UserChoice.h"

#include <QSettings>

namespace {
QSettings UserSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tessel"), QStringLiteral("tessel"));
}
} // namespace

bool UserChoice::Stored() const
{
    return UserSettings().value(QLatin1String(m_key), false).toBool();
}

void UserChoice::Store(bool on) const
{
    UserSettings().setValue(QLatin1String(m_key), on);
}
