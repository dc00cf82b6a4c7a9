#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// What a frame on the line says, for the technician reading the line traffic: a summary of
// its fields and what is wrong with it (the events). Pure functions, one per protocol, all
// of the same form: the frame, and for a reply the request it answers (empty for a request).
// A reply is read the way the transaction reads it, so the summary shows the value the
// program took, and every check the transaction makes that fails is an event.
struct FrameDecoding {
    QString summary;
    QStringList events;
};

FrameDecoding DecodeRegularFrame(const QByteArray& frame, const QByteArray& request);
FrameDecoding DecodeCedarFrame(const QByteArray& frame, const QByteArray& request);
FrameDecoding DecodeModbusFrame(const QByteArray& frame, const QByteArray& request);
FrameDecoding DecodeMeterFrame(const QByteArray& frame, const QByteArray& request);
