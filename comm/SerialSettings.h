#pragma once

#include <QString>

// Line settings of a serial port as the frame file gives them: the parity text is one of
// "N", "E", "O", "M", "S"; the stop-bit code is 1 or 2 stop bits (0 also means one).
struct SerialSettings {
    int baudRate = 9600;
    QString parity = QStringLiteral("N");
    int dataBits = 8;
    int stopBits = 1;
};
