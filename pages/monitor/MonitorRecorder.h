#pragma once

#include "MonitorPass.h"

#include <QFile>
#include <QString>
#include <QStringList>

// Writes polling passes as rows of a CSV file that a spreadsheet opens as it is: UTF-8 with
// a byte order mark (without it spreadsheets on Chinese Windows read the captions as
// GBK), comma separated, CRLF line ends. The columns are the time (ISO 8601 with
// milliseconds and the UTC offset), the device model, the device number of the pass (empty
// when not known) and one column per value ticked when the recording started, with its unit in the
// header. Every row is handed to the operating system as it is written, so a program that
// is killed loses at most the pass it was writing.
class MonitorRecorder {
public:
    struct Column {
        QString key;
        QString caption;
        QString unit;
    };

    // Creates (or replaces) the file and writes the header; false with the file's error.
    bool Start(const QString& path, const QString& model, const QList<Column>& columns);
    // One row; a value not read in this pass is an empty cell. False when the file can no
    // longer be written (the recording then stops).
    bool Write(const MonitorPass& pass);
    void Stop();

    bool IsRecording() const { return m_file.isOpen(); }
    QString ErrorText() const { return m_error; }
    QString FilePath() const { return m_file.fileName(); }

private:
    bool WriteLine(const QStringList& fields);

    QFile m_file;
    QString m_model;
    QList<Column> m_columns;
    QString m_error;
};
