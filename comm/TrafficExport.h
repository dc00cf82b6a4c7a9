#pragma once

#include "TrafficEntry.h"

#include <QList>
#include <QString>
#include <QStringList>

// The line traffic as text: the cells of a row as the window shows them, and rows as the
// clipboard and the saved files take them.
enum class TrafficColumn { Time, Port, Direction, Bytes, Decoded, Events, Count };

QStringList TrafficColumnTitles();
QString TrafficCell(const TrafficEntry& entry, TrafficColumn column);
QStringList TrafficCells(const TrafficEntry& entry);

// Tab-separated, a title line first, CRLF line ends: what a text editor and a spreadsheet
// both read (also what copying puts on the clipboard).
QString TrafficText(const QList<const TrafficEntry*>& rows);
// Comma-separated with quotes where a cell needs them (CsvLine), a title line first.
QString TrafficCsv(const QList<const TrafficEntry*>& rows);
