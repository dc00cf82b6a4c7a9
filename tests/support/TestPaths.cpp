#include "TestPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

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

// Tests run in parallel processes: each copy lets the system choose the remote-control
// port, or every Factory start after the first would find the demo's port taken.
bool CopyDemoInstallation(const QString& dir)
{
    if (!CopyTree(DemoConfigDir(), dir + QStringLiteral("/ConfigFile")))
        return false;
    QFile entry(dir + QStringLiteral("/ConfigFile/ConfigXML/LocalEntry.xml"));
    if (!entry.open(QIODevice::ReadWrite))
        return false;
    QByteArray text = entry.readAll();
    static const QRegularExpression port(QStringLiteral("<myPort>\\d+</myPort>"));
    text = QString::fromLatin1(text).replace(port, QStringLiteral("<myPort>0</myPort>")).toLatin1();
    entry.resize(0);
    entry.seek(0);
    return entry.write(text) == text.size();
}
