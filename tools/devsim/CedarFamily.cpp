#include "CedarFamily.h"

#include "CedarPersonality.h"
#include "DevsimLog.h"
#include "RegisterMemory.h"

namespace {

// A new device as it leaves the line: Pt100, 0 to 100 ℃, outputs after NAMUR NE 43.
constexpr RegisterDeclaration kCedarRegisters[] = {
    {1, 1, kKept, 0x00},                 // graduation code bits 23 to 16 (RTD), read as the device type
    {2, 1, kKept, 0x00},                 // graduation code bits 15 to 8
    {3, 1, kKept, 0x01},                 // graduation code bits 7 to 0: Pt100
    {6, 2, kShown, 105},                 // software version 1.05
    {8, 2, kShown, 100},                 // hardware version 1.00
    {10, 4, kKept, 20240307},            // inspection date
    {14, 4, kKept, 10001},               // device number
    {26, 4, kKept, FloatBits(0.0f)},     // temperature offset
    {30, 4, kKept, FloatBits(21.0f)},    // short-circuit alarm current
    {34, 4, kKept, FloatBits(3.6f)},     // break alarm current
    {38, 4, kKept, FloatBits(1.0f)},     // output gain
    {46, 4, kKept, FloatBits(21.0f)},    // upper alarm current
    {50, 4, kKept, FloatBits(3.6f)},     // lower alarm current
    {54, 4, kKept, FloatBits(2.0f)},     // damping
    {58, 4, kKept, FloatBits(100.0f)},   // upper range limit
    {62, 4, kKept, FloatBits(0.0f)},     // lower range limit
    {78, 4, kKept, FloatBits(0.0f)},     // resistance compensation
    {82, 4, kKept, FloatBits(20.5f)},    // output upper limit
    {86, 4, kKept, FloatBits(3.8f)},     // output lower limit
    {99, 1, kKept, 0},                   // cold-junction compensation on
    {100, 1, kKept, 5},                  // recursive filter coefficient
    {101, 1, kKept, 10},                 // recursive filter threshold
    {106, 1, kKept, 0},                  // current not inverted
    {107, 1, kKept, 32},                 // PV unit ℃
    // Calibration store, as the factory leaves it before calibration.
    {18, 4, kKept, FloatBits(4.0f)},     // output at 4 mA
    {22, 4, kKept, FloatBits(20.0f)},    // output at 20 mA
    {66, 4, kKept, FloatBits(100.0f)},   // millivolt coefficient
    {74, 4, kKept, FloatBits(300.1f)},   // resistance coefficient
    {90, 4, kKept, FloatBits(12.0f)},    // master 12 V supply
    {94, 4, kKept, FloatBits(3.3f)},     // master 3.3 V supply
    {98, 1, kKept, 0},                   // internal diagnosis off
    {102, 2, kKept, 0},                  // master flash checksum, stored
    {104, 2, kKept, 0},                  // slave flash checksum, stored
    {110, 1, kKept, 0},                  // current output
    // Readings with a Pt100 at 25 ℃ and the 300.1 Ω reference on channel 2.
    {116, 4, kShown, 4194296},            // channel 1 converter code
    {120, 4, kShown, 4194296},            // channel 2 converter code: a resistance coefficient of 300.1
    {124, 1, kShown, 0},                  // channel 1 sign
    {125, 1, kShown, 0},                  // channel 2 sign
    {126, 4, kShown, FloatBits(109.73f)}, // sensor resistance (RTD)
    {130, 4, kShown, FloatBits(2.5f)},    // sensor loop resistance (thermocouple)
    {134, 4, kShown, FloatBits(25.0f)},   // process value
    {146, 4, kShown, FloatBits(25.0f)},   // cold junction
    {150, 4, kShown, FloatBits(1.0f)},    // millivolts
    {154, 4, kShown, FloatBits(8.0f)},    // output current: 25 % of 0 to 100 ℃
    {164, 2, kShown, 0},                  // alarm: none
    {166, 2, kShown, 0},                  // diagnosis: no fault
    {168, 2, kShown, 2070},               // master 12 V supply reading: 12.003 V
    {170, 2, kShown, 1802},               // master 3.3 V supply reading: 3.300 V
    {174, 2, kShown, 0x5A3C},             // master flash checksum, computed
    {176, 2, kShown, 0xC3A5},             // slave flash checksum, computed
};

constexpr uint16_t kCedarOutputReading = 154;

constexpr FamilyDeclaration kCedar{u"cedar", CedarPersonality::kRegisterProtocol, kCedarRegisters,
                                   CedarFamily::kTransmitterCommands, {}};

} // namespace

CedarFamily::CedarFamily() : CedarFamily(kCedar, {kCedarOutputReading}) {}

CedarFamily::CedarFamily(const FamilyDeclaration& declaration, std::initializer_list<uint16_t> outputReadings)
    : DeclaredFamily(declaration)
{
    for (uint16_t reading : outputReadings)
        m_fixedOutputs.emplace_back(FixedOutput::Reading{reading, 4, &FixedOutput::FloatMilliamperes});
}

void CedarFamily::InitialiseMemory(RegisterMemory& memory)
{
    m_pending.clear();
    for (FixedOutput& output : m_fixedOutputs)
        output.Reset();
    DeclaredFamily::InitialiseMemory(memory);
}

uint32_t CedarFamily::ReadStored(const RegisterMemory& memory, uint16_t address, int cells) const
{
    uint32_t value = 0;
    for (int i = 0; i < cells; ++i) {
        const auto cell = static_cast<uint16_t>(address + i);
        const auto pending = m_pending.find(cell);
        value = value << 8 | (pending != m_pending.end() ? pending->second : memory.Cell(cell));
    }
    return value;
}

void CedarFamily::WriteStored(RegisterMemory&, uint16_t address, int cells, uint32_t value)
{
    for (int i = cells - 1; i >= 0; --i) {
        m_pending[static_cast<uint16_t>(address + i)] = static_cast<uint8_t>(value);
        value >>= 8;
    }
}

void CedarFamily::Commit(RegisterMemory& memory)
{
    qCDebug(lcDevsim) << "commit of" << m_pending.size() << "pending bytes";
    for (const auto& [address, byte] : m_pending)
        memory.SetCell(address, byte);
    m_pending.clear();
}

void CedarFamily::Discard()
{
    qCDebug(lcDevsim) << "discard of" << m_pending.size() << "pending bytes";
    m_pending.clear();
}

void CedarFamily::DriveOutput(const DeviceFields& request, uint32_t microamperes, RegisterMemory& memory)
{
    // Without a current of its own the command carries one: a float of mA in the data.
    const float milliamperes =
        microamperes ? static_cast<float>(microamperes) / 1000.0f : std::bit_cast<float>(request.data);
    for (FixedOutput& output : m_fixedOutputs)
        output.Drive(memory, milliamperes);
}

void CedarFamily::ResumeNormal(RegisterMemory& memory)
{
    for (FixedOutput& output : m_fixedOutputs)
        output.Leave(memory);
}
