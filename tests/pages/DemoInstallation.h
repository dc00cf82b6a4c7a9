#pragma once

class CConfigXmlData;
class QString;

// The demo installation of the source tree as the program reads it, read once for the whole
// suite; a fixture copies it into ConfigData().
const CConfigXmlData& DemoInstallation();

// Makes the first version of the model named `modelName` in ConfigData() the current model;
// false when the loaded installation has no such model.
bool SelectLoadedModel(const QString& modelName);
