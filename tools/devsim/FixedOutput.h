#pragma once

#include "RegisterMemory.h"

#include <cstdint>
#include <optional>

// A transmitter's output fixed for calibration, as its output reading (a live register)
// shows it: while the output is fixed the reading shows the fixed current; leaving brings
// back the value it showed before, which a test may have set.
class FixedOutput {
public:
    // How the reading holds a current: its memory cells and the value for milliamperes.
    struct Reading {
        uint16_t address;
        int cells;
        uint32_t (*encode)(float milliamperes);
    };
    // The two forms of the families so far: a float of mA, a word of µA.
    static uint32_t FloatMilliamperes(float milliamperes);
    static uint32_t WordMicroamperes(float milliamperes);

    explicit FixedOutput(Reading reading) : m_reading(reading) {}

    void Drive(RegisterMemory& memory, float milliamperes);
    void Leave(RegisterMemory& memory);
    // A device just powered on drives no fixed output.
    void Reset() { m_normalOutput.reset(); }
    bool IsFixed() const { return m_normalOutput.has_value(); }

private:
    Reading m_reading;
    std::optional<uint32_t> m_normalOutput;  // the reading before the output was fixed
};
