#pragma once

#include <QtGlobal>

class CCommManager;

// The signal-type word of a Birch splitter (Regular register 0x018A): one bit per signal,
// the input's bit 0 of the high byte, output n's bit n - 1 of the low byte; a set bit means
// voltage, a clear one current. The configuration pages read and change it, the
// calibration page starts its current/voltage choices from it.
class BirchSignalTypes {
public:
    static constexpr int kAddress = 0x018A;
    static constexpr int kInputBit = 8;
    static constexpr int OutputBit(int output) { return output - 1; }

    // The word as the device holds it (command 2, high byte first).
    static bool Read(CCommManager* manager, quint16& word);
    // The whole word (command 1).
    static bool Write(CCommManager* manager, quint16 word);

    static bool IsVoltage(quint16 word, int bit) { return (word >> bit) & 1; }
    static quint16 WithType(quint16 word, int bit, bool voltage)
    {
        const auto mask = static_cast<quint16>(1u << bit);
        return static_cast<quint16>(voltage ? word | mask : word & ~mask);
    }
};
