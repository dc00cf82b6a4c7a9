#pragma once

#include "ParameterFileRecord.h"

#include <QString>

class QWidget;

// Reads the parameter file at `path` for the current model. A file that does not read, or
// one written for another model, is refused with its message box over `owner`: false.
bool ReadParameterFileOfModel(QWidget* owner, const QString& path, ParameterFileRecord& file);
// The same for the model of this name (one not started yet).
bool ReadParameterFileOfModel(QWidget* owner, const QString& path, const QString& modelName, ParameterFileRecord& file);
