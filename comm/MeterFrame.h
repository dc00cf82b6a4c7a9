#pragma once

#include <QByteArray>
#include <QString>

// The reference multimeter (SCPI over a serial line). A request is CR, LF and the command
// text with no terminator; a reading is 16 bytes, e.g. "+1.23456789E+00\r":
// sign, mantissa (10 characters), "E", exponent sign, two exponent digits, CR.
constexpr int kMeterReadingSize = 16;
// The longest reply ParseMeterReply accepts: one byte short of room for a second reading.
constexpr int kLongestMeterReply = 2 * kMeterReadingSize - 1;

QByteArray BuildMeterFrame(const QByteArray& command);

// Finds the reading in a reply of 16 to 31 bytes and stores its 16 characters in reading.
// A reply of 32 bytes or more is taken as garbage and gives false, as does one without a
// reading; reading is emptied first in every case.
bool ParseMeterReply(const QByteArray& bytes, QString& reading);

// True when the received bytes end a line (CR) and ParseMeterReply finds the reading in them.
bool IsCompleteMeterReply(const QByteArray& bytes);

// The value of a reading: the mantissa's first digit and five decimals times ten to the
// exponent. The sign of the reading is not used, so the value is never negative.
double MeterReadingValue(const QString& reading);
