/*
 * Builds the CRC lookup table at compile time and folds one byte per step through it.
 */
#include "Crc16.h"

#include <array>

namespace {

constexpr std::array<uint16_t, 256> MakeTable()
{
    std::array<uint16_t, 256> table{};
    for (unsigned n = 0; n < 256; ++n) {
        uint16_t value = static_cast<uint16_t>(n);
        for (int bit = 0; bit < 8; ++bit)
            value = (value & 1) ? static_cast<uint16_t>((value >> 1) ^ 0xA001) : static_cast<uint16_t>(value >> 1);
        table[n] = value;
    }
    return table;
}

constexpr std::array<uint16_t, 256> kTable = MakeTable();

} // namespace

uint16_t Crc16(const QByteArray& bytes, int first, int last)
{
    uint16_t crc = 0xFFFF;
    // The loop also stops at the end of the buffer, so a range reaching past it covers only the
    // bytes present; an empty range returns 0xFFFF.
    for (int i = first; i <= last && i < bytes.size(); ++i)
        crc = static_cast<uint16_t>((crc >> 8) ^ kTable[(crc ^ static_cast<uint8_t>(bytes[i])) & 0xFF]);
    return crc;
}
