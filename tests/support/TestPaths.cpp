#include "TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

QString SourceDir()
{
    return qEnvironmentVariable("TESSEL_SOURCE_DIR", QStringLiteral(TESSEL_SOURCE_DIR_DEFAULT));
}

QString BinaryDir()
{
    return qEnvironmentVariable("TESSEL_BINARY_DIR", QStringLiteral(TESSEL_BINARY_DIR_DEFAULT));
}

QString DemoConfigDir()
{
    return SourceDir() + QStringLiteral("/demo/ConfigFile");
}

bool CopyTree(const QString& from, const QString& to)
{
    if (!QDir().mkpath(to))
        return false;
    QDirIterator it(from, QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString target = to + QLatin1Char('/') + QDir(from).relativeFilePath(path);
        if (QFileInfo(path).isDir()) {
            if (!QDir().mkpath(target))
                return false;
        } else {
            QFile::remove(target);
            if (!QFile::copy(path, target))
                return false;
            QFile(target).setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther);
        }
    }
    return true;
}

bool CopyDemoInstallation(const QString& dir)
{
    return CopyTree(DemoConfigDir(), dir + QStringLiteral("/ConfigFile"));
}
