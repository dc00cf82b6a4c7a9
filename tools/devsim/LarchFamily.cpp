#include "LarchFamily.h"

#include "CedarPersonality.h"

#include <algorithm>

namespace {

constexpr uint16_t kCategory = 2;
constexpr uint16_t kPotentiometerRange = 3;
constexpr uint16_t kMeasuredInput = 208;
constexpr uint16_t kOutputReading = 192;

// A new device as it leaves the line: Pt100, 0 to 100 ℃, outputs after NAMUR NE 43.
constexpr RegisterDeclaration kLarchRegisters[] = {
    {kCategory, 1, kKept, 0x00},           // graduation code high byte, input category: resistance
    {kPotentiometerRange, 1, kKept, 0x01}, // graduation code low byte: Pt100; potentiometer range
    {6, 2, kShown, 102},                   // software version 1.02
    {12, 4, kKept, 20240307},              // inspection date
    {16, 4, kKept, 20001},                 // device number
    {44, 4, kKept, FloatBits(0.0f)},       // temperature offset
    {48, 4, kKept, FloatBits(21.0f)},      // short-circuit alarm current
    {52, 4, kKept, FloatBits(3.6f)},       // break alarm current
    {56, 4, kKept, FloatBits(1.0f)},       // output gain
    {64, 4, kKept, FloatBits(21.0f)},      // upper alarm current
    {68, 4, kKept, FloatBits(3.6f)},       // lower alarm current
    {72, 4, kKept, FloatBits(2.0f)},       // damping
    {76, 4, kKept, FloatBits(100.0f)},     // upper range limit
    {80, 4, kKept, FloatBits(0.0f)},       // lower range limit
    {96, 4, kKept, FloatBits(0.0f)},       // resistance compensation
    {100, 4, kKept, FloatBits(20.5f)},     // output upper limit
    {104, 4, kKept, FloatBits(3.8f)},      // output lower limit
    {117, 1, kKept, 0},                    // cold-junction compensation on
    {118, 1, kKept, 5},                    // recursive filter coefficient
    {119, 1, kKept, 10},                   // recursive filter threshold
    {124, 1, kKept, 0},                    // current not inverted
    {125, 1, kKept, 32},                   // PV unit ℃
    {130, 1, Access::Write, 0xAA},         // frame password bytes as shipped
    {131, 1, Access::Write, 0x55},
    // Calibration store, as the factory leaves it before calibration.
    {36, 4, kKept, FloatBits(4.0f)},       // output at 4 mA
    {40, 4, kKept, FloatBits(20.0f)},      // output at 20 mA
    {84, 4, kKept, FloatBits(1.0f)},       // millivolt coefficient
    {88, 4, kKept, FloatBits(1.0f)},       // potentiometer 0 to 10 kΩ coefficient
    {92, 4, kKept, FloatBits(1.0f)},       // resistance coefficient
    {128, 1, kKept, 0},                    // current output
    {132, 4, kKept, FloatBits(1.0f)},      // potentiometer 0 to 1 kΩ coefficient
    // Readings with a Pt100 at 25 ℃.
    {154, 1, kShown, 0},                   // channel 1 sign
    {155, 1, kShown, 0},                   // channel 2 sign
    {156, 4, kShown, 4194296},             // channel 1 converter code
    {160, 4, kShown, 4194296},             // channel 2 converter code
    {164, 4, kShown, FloatBits(109.73f)},  // sensor resistance (category 0)
    {168, 4, kShown, FloatBits(2.5f)},     // sensor loop resistance (category 1)
    {176, 4, kShown, FloatBits(5000.0f)},  // potentiometer resistance (category 3)
    {180, 4, kShown, FloatBits(1.0f)},     // millivolts (category 2)
    {184, 4, kShown, FloatBits(25.0f)},    // cold junction (category 1)
    {188, 4, kShown, FloatBits(1.0f)},     // millivolts (category 1)
    {kOutputReading, 4, kShown, FloatBits(8.0f)}, // output current: 25 % of 0 to 100 ℃
    {202, 2, kShown, 0},                   // alarm: none
    {212, 4, kShown, FloatBits(25.0f)},    // process value
};

// What register 208 measures, by category and potentiometer range; one live value each.
enum LiveValue : uint32_t { kMeasuredResistance, kMeasuredMillivolts, kMeasured10k, kMeasured1k };

constexpr LiveValueDeclaration kLarchLiveValues[] = {
    {u"measured-resistance", FloatBits(1.0012f), true},
    {u"measured-millivolts", FloatBits(0.9987f), true},
    {u"measured-10k", FloatBits(1.0021f), true},
    {u"measured-1k", FloatBits(0.9979f), true},
};

struct MeasuredInput {
    uint8_t category;
    int range;  // -1: any
    LiveValue value;
};

constexpr MeasuredInput kMeasuredInputs[] = {
    {0, -1, kMeasuredResistance},
    {1, -1, kMeasuredMillivolts},
    {2, -1, kMeasuredMillivolts},
    {3, 0, kMeasured10k},
    {3, 1, kMeasured1k},
};

constexpr auto kLarchCommands = JoinRows(CedarFamily::kTransmitterCommands, std::array<CommandDeclaration, 1>{{
    {32, kMeasuredInput, kMeasuredInput, Meaning::Measure},
}});

constexpr FamilyDeclaration kLarch{u"larch", CedarPersonality::kRegisterProtocol, kLarchRegisters, kLarchCommands,
                                   kLarchLiveValues};

} // namespace

LarchFamily::LarchFamily() : CedarFamily(kLarch, {kOutputReading}) {}

// An input category the device does not have measures nothing. The device measures by
// the category and range in effect: a switch that has not been committed does not count.
uint32_t LarchFamily::Measure(uint32_t, const RegisterMemory& memory) const
{
    const uint32_t category = memory.Read(kCategory, 1);
    const auto range = static_cast<int>(memory.Read(kPotentiometerRange, 1));
    const auto input = std::ranges::find_if(kMeasuredInputs, [&](const MeasuredInput& row) {
        return row.category == category && (row.range < 0 || row.range == range);
    });
    return input != std::end(kMeasuredInputs) ? LiveValueAt(input->value) : FloatBits(0.0f);
}
