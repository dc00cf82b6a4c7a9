#include "Crc16.h"

#include <gtest/gtest.h>

TEST(Crc16, ModbusCheckValueAndRanges)
{
    const QByteArray check("123456789");
    EXPECT_EQ(Crc16(check, 0, 8), 0x4B37);
    EXPECT_EQ(Crc16(check, 3, 2), 0xFFFF);  // last below first
    // A request for slave 10, function 3, start 0x0402, count 1.
    const QByteArray request = QByteArray::fromHex("0a0304020001");
    const uint16_t crc = Crc16(request, 0, 5);
    EXPECT_EQ(Crc16(request + QByteArray(1, char(crc & 0xFF)) + QByteArray(1, char(crc >> 8)), 0, 7), 0);
}
