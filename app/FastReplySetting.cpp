#include "FastReplySetting.h"

#include <QSettings>

namespace {
constexpr char kKey[] = "comm/fastReplies";

QSettings UserSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Tessel"), QStringLiteral("tessel"));
}
} // namespace

namespace FastReplySetting {

bool Stored()
{
    return UserSettings().value(kKey, false).toBool();
}

void Store(bool on)
{
    UserSettings().setValue(kKey, on);
}

} // namespace FastReplySetting
