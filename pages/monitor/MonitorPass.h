#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// One read-back value as a polling pass left it: what the page shows, and the number a
// trend draws. Texts that are not a plain number ("禁用", an alarm text) and failed reads
// have no number, so a trend leaves a gap instead of drawing a zero.
struct MonitorReading {
    QString key;
    QString caption;
    QString unit;
    QString text;  // empty when the read failed
    std::optional<double> value;
};

// The ticked read-back values of one polling pass, in page order, and the device's number
// as far as the program knew it at the time (empty when it did not).
struct MonitorPass {
    QDateTime time;
    QList<MonitorReading> readings;
    QString deviceNumber;
};

// The number in a value text as the pages format it ("%.3f"); none for anything else.
std::optional<double> ReadingValue(const QString& text);
