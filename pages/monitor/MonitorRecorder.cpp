#include "MonitorRecorder.h"

#include "CsvLine.h"
#include "Language.h"

bool MonitorRecorder::Start(const QString& path, const QString& model, const QList<Column>& columns)
{
    Stop();
    m_error.clear();
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        m_error = m_file.errorString();
        return false;
    }
    m_model = model;
    m_columns = columns;
    QStringList header{Tr("Time", "时间"), Tr("Model", "型号"), Tr("Device number", "设备编号")};
    for (const Column& column : columns)
        header << (column.unit.isEmpty() ? column.caption : column.caption + " (" + column.unit + ")");
    if (m_file.write(kUtf8ByteOrderMark) != 3 || !WriteLine(header)) {
        m_error = m_file.errorString();
        m_file.close();
        return false;
    }
    return true;
}

bool MonitorRecorder::Write(const MonitorPass& pass)
{
    if (!m_file.isOpen())
        return false;
    // The pass's (local) time with its offset: readable next to the bench's clock, and
    // unambiguous across a change to or from summer time.
    const QDateTime time = pass.time.toOffsetFromUtc(pass.time.offsetFromUtc());
    QStringList row{time.toString(Qt::ISODateWithMs), m_model, pass.deviceNumber};
    for (const Column& column : std::as_const(m_columns)) {
        QString text;
        for (const MonitorReading& reading : pass.readings) {
            if (reading.key == column.key)
                text = reading.text;
        }
        row << text;
    }
    if (WriteLine(row))
        return true;
    m_error = m_file.errorString();
    m_file.close();
    return false;
}

void MonitorRecorder::Stop()
{
    if (m_file.isOpen())
        m_file.close();
}

bool MonitorRecorder::WriteLine(const QStringList& fields)
{
    const QByteArray line = CsvLine(fields).toUtf8();
    // One write and one flush per row: the row reaches the operating system whole.
    return m_file.write(line) == line.size() && m_file.flush();
}
