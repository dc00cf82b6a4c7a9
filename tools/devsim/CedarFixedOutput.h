#pragma once

#include "RegisterMemory.h"

#include <cstdint>
#include <optional>

// The calibration actions of a Cedar-protocol transmitter that drive its output: to 4 mA
// (command 55), to 20 mA (56) or to any current (57, the float in the data), until the
// device is told to return to normal operation (command 0). While the output is fixed the
// measured output current (a live float register) shows the fixed current; leaving
// brings back the value it showed before, which a test may have set.
class CedarFixedOutput {
public:
    static constexpr uint8_t kDrive4mA = 55;
    static constexpr uint8_t kDrive20mA = 56;
    static constexpr uint8_t kDriveCurrent = 57;
    static constexpr uint8_t kLeave = 0;

    explicit CedarFixedOutput(uint16_t outputAddress) : m_outputAddress(outputAddress) {}

    void Drive(RegisterMemory& memory, float milliamperes);
    void Leave(RegisterMemory& memory);
    // A device just powered on drives no fixed output.
    void Reset() { m_normalOutput.reset(); }
    bool IsFixed() const { return m_normalOutput.has_value(); }

private:
    uint16_t m_outputAddress;
    std::optional<uint32_t> m_normalOutput;  // the register's bits before the output was fixed
};
