/*
 * Turns traffic rows into text. TrafficCell formats one cell per column, and TrafficCells walks
 * the columns in enum order up to Count. Lines puts a title line before one line per row, with the
 * line format (tab or CSV) passed in as a function.
 */
#include "TrafficExport.h"

#include "CsvLine.h"
#include "Language.h"

#include <QDateTime>

namespace {
QString DirectionText(TrafficKind kind)
{
    switch (kind) {
    case TrafficKind::Sent:
        return Tr("Sent", "发送");
    case TrafficKind::Received:
        return Tr("Received", "接收");
    case TrafficKind::Stale:
        return Tr("Stray", "多余");
    default:
        return Tr("Event", "事件");
    }
}

// The title line is written even when rows is empty, so an empty selection still gives one line.
QString Lines(const QList<const TrafficEntry*>& rows, QString (*line)(const QStringList&))
{
    QString text = line(TrafficColumnTitles());
    for (const TrafficEntry* row : rows)
        text += line(TrafficCells(*row));
    return text;
}

QString TabLine(const QStringList& cells)
{
    return cells.join('\t') + QStringLiteral("\r\n");
}
} // namespace

QStringList TrafficColumnTitles()
{
    return {Tr("Time", "时间"),  Tr("Port", "端口"),    Tr("Direction", "方向"),
            Tr("Bytes", "字节"), Tr("Decoded", "解析"), Tr("Events", "事件")};
}

QString TrafficCell(const TrafficEntry& entry, TrafficColumn column)
{
    switch (column) {
    case TrafficColumn::Time:
        // Local time of day only, e.g. 14:03:07.250; the date is dropped.
        return QDateTime::fromMSecsSinceEpoch(entry.timeMs).toString(QStringLiteral("hh:mm:ss.zzz"));
    case TrafficColumn::Port:
        return QString::asprintf("COM%u", entry.port);
    case TrafficColumn::Direction:
        return DirectionText(entry.kind);
    case TrafficColumn::Bytes:
        // Bytes 0x0A and 0xFF become "0A FF": hex digits in upper case, with a space between
        // bytes.
        return QString::fromLatin1(entry.bytes.toHex(' ').toUpper());
    case TrafficColumn::Decoded:
        return entry.summary;
    case TrafficColumn::Events:
        return entry.events;
    default:
        return {};
    }
}

QStringList TrafficCells(const TrafficEntry& entry)
{
    QStringList cells;
    // Column order comes from the enum, so the cells line up with TrafficColumnTitles only while
    // both list the columns in the same order.
    for (int column = 0; column < static_cast<int>(TrafficColumn::Count); ++column)
        cells << TrafficCell(entry, static_cast<TrafficColumn>(column));
    return cells;
}

QString TrafficText(const QList<const TrafficEntry*>& rows)
{
    return Lines(rows, TabLine);
}

QString TrafficCsv(const QList<const TrafficEntry*>& rows)
{
    return Lines(rows, CsvLine);
}
