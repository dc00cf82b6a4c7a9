#pragma once

#include "FrameRecords.h"

#include <QString>

// The local entry remembers the user's last series, model, ports and remote-control
// addresses between runs.

// Sets the fields whose elements the file has; the others keep their values. False (and
// nothing changed) when the file does not load or its root is not "LocalEntry".
bool ReadLocalEntry(const QString& path, LocalEntryRecord& record);

// Writes the whole record, atomically: a save that fails leaves the old file as it was
// and returns false (callers show no message for it).
bool WriteLocalEntry(const QString& path, const LocalEntryRecord& record);

// "ConfigFile/ConfigXML/LocalEntry.xml" under the current directory of this moment.
QString LocalEntryPath();

// Writes the configuration data's local entry to LocalEntryPath().
bool SaveLocalEntry();
