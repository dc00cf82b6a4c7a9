#include "TestPaths.h"

#include <QFile>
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
