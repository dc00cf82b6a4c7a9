/*
 * Builds a CSV line, quoting only the fields that need it; for example a"b,c becomes "a""b,c" and
 * an empty list gives just CRLF.
 */
#include "CsvLine.h"

namespace {
QString CsvField(const QString& text)
{
    if (!text.contains(',') && !text.contains('"') && !text.contains('\n') && !text.contains('\r'))
        return text;
    QString escaped = text;
    escaped.replace('"', QStringLiteral("\"\""));
    return '"' + escaped + '"';
}
} // namespace

QString CsvLine(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& field : fields)
        quoted << CsvField(field);
    return quoted.join(',') + QStringLiteral("\r\n");
}
