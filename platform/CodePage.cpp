/*
 * Converts between QString and code page 936 bytes with Qt's GB18030 codec; the const char*
 * overload decodes up to the first zero byte.
 */
#include "CodePage.h"

#include <QStringDecoder>
#include <QStringEncoder>

QString FromAnsi(const QByteArray& bytes)
{
    QStringDecoder decoder("GB18030");
    return decoder.decode(bytes);
}

QString FromAnsi(const char* bytes)
{
    return FromAnsi(QByteArray(bytes));
}

QByteArray ToAnsi(const QString& text)
{
    QString normalised = text;
    normalised.replace(QChar(0x2126), QChar(0x03A9)).replace(QChar(0x00B5), QChar(0x03BC));
    // GB18030 writes every GBK character with GBK's own two bytes.
    QStringEncoder encoder("GB18030");
    return encoder.encode(normalised);
}
