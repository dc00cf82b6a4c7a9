#pragma once

#include "ParameterFileRecord.h"

#include <QString>

// Parameter files: the values of all configuration parameters of one model, saved by the
// configuration workspace and read back into it. A root "Model" whose first attribute is
// the model name, then one element per parameter named by its key, holding its value.
// Files are written in TinyXML's layout, declared "GB2312", in code page 936.

// False for a missing or unreadable file, malformed XML, no root element, a root that is
// not "Model" or one without attributes. Values keep their white space as written (runs
// of blanks included); a value of white space only reads as empty.
bool ReadParameterFile(const QString& path, ParameterFileRecord& record);

// Replaces the file atomically: on any failure the previous file stays as it was and
// false is returned.
bool WriteParameterFile(const QString& path, const ParameterFileRecord& record);

// The default parameter file of a model input type ("RTD", "TC", "R", "mV", "UniV"),
// relative to the current folder; empty for any other input type.
QString DefaultParameterFilePath(const QString& inputType);
