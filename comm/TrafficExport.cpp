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

QStringList TrafficCells(const TrafficEntry& entry)
{
    return {QDateTime::fromMSecsSinceEpoch(entry.timeMs).toString(QStringLiteral("hh:mm:ss.zzz")),
            QString::asprintf("COM%u", entry.port),
            DirectionText(entry.kind),
            QString::fromLatin1(entry.bytes.toHex(' ').toUpper()),
            entry.summary,
            entry.events};
}

QString TrafficText(const QList<const TrafficEntry*>& rows)
{
    return Lines(rows, TabLine);
}

QString TrafficCsv(const QList<const TrafficEntry*>& rows)
{
    return Lines(rows, CsvLine);
}
