#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// One line of a CSV file as spreadsheets read it: comma separated, a field quoted (quotes
// doubled) when it holds a comma, a quote or a line break, CRLF at the end.
QString CsvLine(const QStringList& fields);

// What a CSV file starts with so that spreadsheets on Chinese Windows read it as UTF-8
// and not as GBK.
inline constexpr char kUtf8ByteOrderMark[] = "\xEF\xBB\xBF";
