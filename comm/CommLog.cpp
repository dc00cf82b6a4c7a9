/*
 * Defines the link logging categories and writes each frame as one debug line: time, link,
 * direction, then the bytes in space-separated hex.
 */
#include "CommLog.h"

#include <QDateTime>

Q_LOGGING_CATEGORY(lcFrames, "tessel.comm.frames")
Q_LOGGING_CATEGORY(lcSerial, "tessel.comm.serial")
Q_LOGGING_CATEGORY(lcUdp, "tessel.comm.udp")

void LogFrame(const char* direction, const QString& link, const QByteArray& bytes)
{
    qCDebug(lcFrames).noquote() << QDateTime::currentDateTime().toString(QStringLiteral("hh:mm:ss.zzz")) << link
                                << direction << bytes.toHex(' ');
}
