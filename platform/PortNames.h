#pragma once

#include <QString>

// Serial port numbers to device names. On Windows port n is "COMn" ("\\.\COMn" from 10 up);
// elsewhere it is the entry "COMn" of the port folder: ports/ under the current directory
// or the folder named by TESSEL_PORT_DIR, holding links to the real devices.
QString PortFolder();
QString PortDeviceName(int portNumber);
QString WindowsPortName(int portNumber);
bool PortExists(int portNumber);
