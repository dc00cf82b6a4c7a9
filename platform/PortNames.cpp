/*
 * Maps port numbers to device names per platform; off Windows the port folder is looked up on
 * every call, so changing the environment variable or the current directory moves it.
 */
#include "PortNames.h"

#include <QDir>
#include <QFileInfo>

QString PortFolder()
{
    const QString fromEnvironment = qEnvironmentVariable("TESSEL_PORT_DIR");
    return fromEnvironment.isEmpty() ? QDir::current().filePath(QStringLiteral("ports")) : fromEnvironment;
}

QString WindowsPortName(int portNumber)
{
    // Example: 3 gives COM3, 12 gives \\.\COM12.
    return portNumber < 10 ? QStringLiteral("COM%1").arg(portNumber)
                           : QStringLiteral("\\\\.\\COM%1").arg(portNumber);
}

QString PortDeviceName(int portNumber)
{
#ifdef Q_OS_WIN
    return WindowsPortName(portNumber);
#else
    return QDir(PortFolder()).filePath(QStringLiteral("COM%1").arg(portNumber));
#endif
}

bool PortExists(int portNumber)
{
#ifdef Q_OS_WIN
    Q_UNUSED(portNumber);
    return true; // Windows answers at open time.
#else
    return QFileInfo::exists(PortDeviceName(portNumber));
#endif
}
