/*
 * Splits the meter's incoming text into commands and answers only the fetch query, with the held
 * reading in fixed-width scientific notation; every other command gets an empty answer.
 */
#include "MeterPersonality.h"

#include <cmath>

namespace {

// A command longer than this without an end is line noise, not a command.
constexpr qsizetype kMaxCommandLength = 256;
constexpr double kOverflowReading = 9.9e37;

bool IsTerminator(char c)
{
    return c == '\r' || c == '\n';
}

bool IsFetch(const QByteArray& command)
{
    QByteArray name = command.trimmed().toLower();
    if (name.startsWith(':'))
        name.remove(0, 1);
    return name == "fetch?" || name == "fetc?";
}

} // namespace

QByteArray MeterPersonality::TakeRequest(QByteArray& received) const
{
    // Leading terminators and spaces are dropped, so a CR LF pair or padding never yields an empty
    // command.
    while (!received.isEmpty() && (IsTerminator(received[0]) || received[0] == ' '))
        received.remove(0, 1);
    for (qsizetype i = 0; i < received.size(); ++i) {
        if (received[i] == '?' || IsTerminator(received[i])) {
            // A '?' stays part of the command and a terminator does not; either one is removed
            // from received along with the command.
            const qsizetype length = received[i] == '?' ? i + 1 : i;
            const QByteArray command = received.left(length);
            received.remove(0, i + 1);
            return command;
        }
    }
    // With no end found, more than 256 pending bytes are discarded as noise; fewer stay buffered
    // for the next call.
    if (received.size() > kMaxCommandLength)
        received.clear();
    return {};
}

QByteArray MeterPersonality::Answer(const QByteArray& request, RegisterMemory&, DeviceFamily*)
{
    return IsFetch(request) ? FormatReading(m_reading) : QByteArray();
}

bool MeterPersonality::SetReading(double value)
{
    if (!std::isfinite(value))
        return false;
    m_reading = value;
    return true;
}

QByteArray MeterPersonality::FormatReading(double value)
{
    QByteArray text = QString::asprintf("%+.8E\r", value).toLatin1();
    // %+.8E gives 16 bytes only with a two-digit exponent, as in "+1.23456789E+02" plus CR; 1e-120
    // is sent as 0 and -1e200 as -9.9E37.
    if (text.size() != kReadingLength) {
        // A three-digit exponent: too small to show, or beyond the meter's range.
        const double shown = std::fabs(value) < 1.0 ? 0.0 : std::copysign(kOverflowReading, value);
        text = QString::asprintf("%+.8E\r", shown).toLatin1();
    }
    return text;
}
