#pragma once

#include "DevicePersonality.h"

// The reference multimeter: SCPI text commands, each ended by a carriage return or line
// feed, or by its own "?" (the program sends its query without a terminator). ":fetch?"
// (any letter case, short form "fetc?" too, colon optional) is answered with the reading
// as 16 bytes: sign, one digit, point, eight digits, "E", exponent sign, two digits, CR.
// Every other command is accepted silently.
class MeterPersonality : public DevicePersonality {
public:
    static constexpr int kReadingLength = 16;

    QString Name() const override { return QStringLiteral("meter"); }
    QByteArray TakeRequest(QByteArray& received) const override;
    QByteArray Answer(const QByteArray& request, RegisterMemory& memory, DeviceFamily* family) override;

    double Reading() const { return m_reading; }
    // Refuses values that are not finite.
    bool SetReading(double value);

    // The reading as the meter sends it; values too small for two exponent digits read
    // as 0 and values too large as the overflow reading 9.9E37.
    static QByteArray FormatReading(double value);

private:
    double m_reading = 0.0;
};
