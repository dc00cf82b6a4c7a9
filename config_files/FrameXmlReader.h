#pragma once

#include "CConfigXmlData.h"

#include <QString>

// Reads the frame file: release mode and language (g_strRelease, g_strLanguage), window
// title, the page flags of each release mode, the serial port types and the buttons.
// Root attributes the file does not give leave their targets as they were. In each list
// an entry that does not give a field carries it over from the entry before; the first
// entry starts from empty texts, 0 and false (a missing page flag means "not shown").
// False when the file does not load or has no root element.
bool ReadFrameXml(const QString& path, CConfigXmlData& data = ConfigData());

// The first serial port type whose NameID is name, or null; callers report a miss.
const SerialPortTypeRecord* FindSerialPortType(const QString& name, const CConfigXmlData& data = ConfigData());
