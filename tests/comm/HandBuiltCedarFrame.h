#pragma once

#include "Crc16.h"

#include <QByteArray>
#include <cstdint>

// A 20-byte Cedar frame built here from the frame layout and the CRC alone, so that a
// layout slip in the code under test cannot cancel itself out: header, command, address
// (2 bytes), data (4 bytes), CRC low and high over bytes 1..7, the complements of bytes
// 1..9, trailer.
inline QByteArray HandBuiltCedarFrame(uint8_t command, uint16_t address, uint32_t data, uint8_t header = 0xAA,
                                      uint8_t trailer = 0x55)
{
    QByteArray frame;
    frame.append(char(header));
    frame.append(char(command));
    frame.append(char(address >> 8));
    frame.append(char(address));
    for (int shift = 24; shift >= 0; shift -= 8)
        frame.append(char(data >> shift));
    const uint16_t crc = Crc16(frame, 1, 7);
    frame.append(char(crc & 0xFF));
    frame.append(char(crc >> 8));
    for (int i = 1; i <= 9; ++i)
        frame.append(char(~frame[i]));
    frame.append(char(trailer));
    return frame;
}
