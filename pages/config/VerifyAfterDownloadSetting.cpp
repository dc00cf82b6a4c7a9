/*
 * Reads and writes one boolean choice in the platform's native per-user settings store. Each call
 * opens its own QSettings on the same names, so a Store is seen by later Stored calls.
 */
#include "VerifyAfterDownloadSetting.h"

#include <QSettings>

namespace {
constexpr char kKey[] = "config/verifyAfterDownload";

QSettings UserSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tessel"), QStringLiteral("tessel"));
}
} // namespace

namespace VerifyAfterDownloadSetting {

bool Stored()
{
    return UserSettings().value(kKey, false).toBool();
}

void Store(bool on)
{
    UserSettings().setValue(kKey, on);
}

} // namespace VerifyAfterDownloadSetting
