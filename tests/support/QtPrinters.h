/*
 * GoogleTest finds these PrintTo overloads by argument type, so failed assertions show Qt values
 * readably, with byte arrays as space-separated hex.
 */
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable failure output for Qt values in GoogleTest assertions.
inline void PrintTo(const QString& value, std::ostream* os)
{
    *os << '"' << value.toStdString() << '"';
}

inline void PrintTo(const QByteArray& value, std::ostream* os)
{
    *os << "hex[" << value.toHex(' ').toStdString() << ']';
}

inline void PrintTo(const QStringList& value, std::ostream* os)
{
    *os << '{';
    for (const QString& s : value)
        *os << '"' << s.toStdString() << "\" ";
    *os << '}';
}
