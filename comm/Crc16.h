#pragma once

#include <QByteArray>
#include <cstdint>

// CRC-16/MODBUS (reflected polynomial 0xA001, initial value 0xFFFF, no final xor),
// table-driven, one table step per byte. Used by the Modbus and the Cedar frames.
// Covers bytes first..last inclusive; when last < first the initial value is returned.
uint16_t Crc16(const QByteArray& bytes, int first, int last);
