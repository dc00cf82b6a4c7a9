#pragma once

#include <QString>

// Makes the first version of the model `name` of the loaded installation the current
// model, as starting communication does; false when there is no such model.
bool UseDemoModel(const QString& name);
