#include "MeterFrame.h"

#include "CrtNumber.h"

#include <cstdlib>

namespace {
constexpr int kExponentMark = 11;
constexpr int kExponentSign = 12;
constexpr int kTerminator = 15;
constexpr int kMantissaCharacters = 7; // one digit, the point and five decimals
constexpr int kExponentCharacters = 3; // sign and two digits

bool IsSign(char c)
{
    return c == '+' || c == '-';
}

bool ReadingStartsAt(const QByteArray& bytes, qsizetype i)
{
    return IsSign(bytes[i]) && bytes[i + kTerminator] == '\r' && bytes[i + kExponentMark] == 'E' &&
           IsSign(bytes[i + kExponentSign]) && i < kMeterReadingSize;
}
} // namespace

QByteArray BuildMeterFrame(const QByteArray& command)
{
    return QByteArray("\r\n") + command;
}

bool ParseMeterReply(const QByteArray& bytes, QString& reading)
{
    reading.clear();
    if (bytes.size() < kMeterReadingSize)
        return false;
    // After a reading the scan goes on from position 16, so a reply long enough to hold
    // another reading behind the first one (32 bytes or more) ends up rejected.
    const qsizetype last = bytes.size() - kMeterReadingSize;
    for (qsizetype i = 0; i <= last; ++i) {
        if (ReadingStartsAt(bytes, i)) {
            reading = QString::fromLatin1(bytes.mid(i, kMeterReadingSize));
            i = kMeterReadingSize;
        }
        if (i == last)
            return false;
    }
    return true;
}

bool IsCompleteMeterReply(const QByteArray& bytes)
{
    QString reading;
    return bytes.endsWith('\r') && ParseMeterReply(bytes, reading);
}

double MeterReadingValue(const QString& reading)
{
    const QString text = reading.trimmed();
    const int exponent = CrtToLong(QStringView(text).right(kExponentCharacters));
    const double mantissa = CrtToDouble(QStringView(text).mid(1, kMantissaCharacters));
    double scale = 1.0;
    for (int i = 0; i < std::abs(exponent); ++i)
        scale *= 10.0;
    return exponent < 0 ? mantissa / scale : mantissa * scale;
}
