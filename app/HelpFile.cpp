/*
 * Resolves the help file against the current working directory; the read-only open only tests that
 * the file exists and can be read before the desktop viewer is handed it.
 */
#include "HelpFile.h"

#include "MessageSeam.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QUrl>

void OpenHelp(QWidget* owner)
{
    QFile help(QDir::current().filePath(QStringLiteral("ConfigFile/splash/Tessel.chm")));
    if (!help.open(QIODevice::ReadOnly)) {
        ShowMessage(owner, QStringLiteral("找不到帮助文件，请检查帮助文件路径是否正确！"), QStringLiteral("Error"),
                    MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(help.fileName()));
}
