#pragma once

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>

// Logging of the device links. The frame log is what a technician or a developer reads
// when a device misbehaves: enable it with QT_LOGGING_RULES="tessel.comm.frames.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcFrames)
Q_DECLARE_LOGGING_CATEGORY(lcSerial)
Q_DECLARE_LOGGING_CATEGORY(lcUdp)

// Logs one frame in hex with its direction ("tx", "rx"), the link it went over and the time.
void LogFrame(const char* direction, const QString& link, const QByteArray& bytes);
