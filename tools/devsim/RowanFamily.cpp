#include "RowanFamily.h"

#include "CedarPersonality.h"

namespace {

constexpr uint16_t kOutputReadings[] = {268, 272, 276};

// A new device as it leaves the line: 4 to 20 mA on every channel, Modbus slave 1 at
// 9600 bit/s, 8 data bits, one stop bit, no parity.
constexpr RegisterDeclaration kRowanRegisters[] = {
    {6, 2, kShown, 103},                  // firmware version 1.03
    {12, 4, kKept, 20240307},             // inspection date
    {16, 4, kKept, 30001},                // device number
    {20, 4, kKept, FloatBits(20.0f)},     // output 1 upper limit
    {24, 4, kKept, FloatBits(4.0f)},      // output 1 lower limit
    {28, 4, kKept, 9600},                 // Modbus baud rate
    {32, 1, kKept, 0},                    // Modbus parity: none
    {33, 1, kKept, 8},                    // Modbus data bits
    {34, 1, kKept, 1},                    // Modbus stop bits code
    {35, 1, kKept, 1},                    // Modbus slave address
    {64, 4, kKept, FloatBits(20.0f)},     // output 2 upper limit
    {68, 4, kKept, FloatBits(4.0f)},      // output 2 lower limit
    {76, 4, kKept, FloatBits(20.0f)},     // input 1 upper limit
    {80, 4, kKept, FloatBits(4.0f)},      // input 1 lower limit
    {84, 4, kKept, FloatBits(20.0f)},     // output 3 upper limit
    {88, 4, kKept, FloatBits(4.0f)},      // output 3 lower limit
    {124, 4, kKept, FloatBits(20.0f)},    // input 2 upper limit
    {128, 4, kKept, FloatBits(4.0f)},     // input 2 lower limit
    {132, 4, kKept, FloatBits(20.0f)},    // input 3 upper limit
    {136, 4, kKept, FloatBits(4.0f)},     // input 3 lower limit
    // Calibration store, as the factory leaves it before calibration.
    {36, 4, kKept, FloatBits(4.0f)},      // output 1 at 4 mA
    {40, 4, kKept, FloatBits(20.0f)},     // output 1 at 20 mA
    {96, 4, kKept, FloatBits(20.0f)},     // input 1 at 20 mA
    {100, 4, kKept, FloatBits(20.0f)},    // input 2 at 20 mA
    {104, 4, kKept, FloatBits(20.0f)},    // input 3 at 20 mA
    {108, 4, kKept, FloatBits(4.0f)},     // output 2 at 4 mA
    {112, 4, kKept, FloatBits(20.0f)},    // output 2 at 20 mA
    {116, 4, kKept, FloatBits(4.0f)},     // output 3 at 4 mA
    {120, 4, kKept, FloatBits(20.0f)},    // output 3 at 20 mA
    // Readings with 12 mA on every input, passed through to the outputs.
    {217, 1, kShown, 0},                  // channel 1 sign
    {218, 1, kShown, 0},                  // channel 2 sign
    {219, 1, kShown, 0},                  // channel 3 sign
    {220, 4, kShown, 24000},              // channel 1 converter code
    {224, 4, kShown, 24000},              // channel 2 converter code
    {228, 4, kShown, 24000},              // channel 3 converter code
    {244, 4, kShown, FloatBits(12.0f)},   // input 1 current
    {248, 4, kShown, FloatBits(12.0f)},   // input 2 current
    {252, 4, kShown, FloatBits(12.0f)},   // input 3 current
    {kOutputReadings[0], 4, kShown, FloatBits(12.0f)}, // output 1 current
    {kOutputReadings[1], 4, kShown, FloatBits(12.0f)}, // output 2 current
    {kOutputReadings[2], 4, kShown, FloatBits(12.0f)}, // output 3 current
};

// What each input measures at its calibration point; the index is the live value's.
constexpr LiveValueDeclaration kRowanLiveValues[] = {
    {u"input-ch1", FloatBits(20.003f), true},
    {u"input-ch2", FloatBits(19.998f), true},
    {u"input-ch3", FloatBits(20.001f), true},
};

constexpr auto kRowanCommands = JoinRows(CedarFamily::kTransmitterCommands, std::array<CommandDeclaration, 3>{{
    {32, 232, 232, Meaning::Measure, 0},
    {32, 236, 236, Meaning::Measure, 1},
    {32, 240, 240, Meaning::Measure, 2},
}});

constexpr FamilyDeclaration kRowan{u"rowan", CedarPersonality::kRegisterProtocol, kRowanRegisters, kRowanCommands,
                                   kRowanLiveValues};

} // namespace

RowanFamily::RowanFamily() : CedarFamily(kRowan, {kOutputReadings[0], kOutputReadings[1], kOutputReadings[2]}) {}
