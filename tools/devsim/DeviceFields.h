#pragma once

#include <cstdint>

// One request or reply of a register protocol, decoded: the command (the function for
// Modbus), the address (the start register of a Modbus read) and the data (Regular: 16
// bits; Cedar: the four data bytes, most significant first; Modbus: the value written or
// the number of registers read).
struct DeviceFields {
    uint8_t command = 0;
    uint16_t address = 0;
    uint32_t data = 0;

    bool operator==(const DeviceFields&) const = default;
};
