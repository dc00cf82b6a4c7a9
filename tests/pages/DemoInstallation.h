#pragma once

class CConfigXmlData;

// The demo installation of the source tree as the program reads it, read once for the whole
// suite; a fixture copies it into ConfigData().
const CConfigXmlData& DemoInstallation();
