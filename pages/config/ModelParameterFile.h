#pragma once

#include "ParameterFileRecord.h"

#include <QString>

class QWidget;

// Reads the parameter file at `path` for the current model. A file that does not read, or
// one written for another model, is refused with its message box over `owner`: false.
bool ReadParameterFileOfModel(QWidget* owner, const QString& path, ParameterFileRecord& file);
