#include "CedarFamily.h"

#include "CedarPersonality.h"
#include "DevsimLog.h"
#include "RegisterMemory.h"

namespace {

// A new device as it leaves the line: Pt100, 0 to 100 ℃, outputs after NAMUR NE 43.
constexpr CedarPowerOnValue kCedarPowerOn[] = {
    {1, 1, 0x00},                 // graduation code, category byte: RTD
    {2, 1, 0x00},
    {3, 1, 0x01},                 // Pt100
    {6, 2, 105},                  // software version 1.05
    {8, 2, 100},                  // hardware version 1.00
    {10, 4, 20240307},            // inspection date
    {14, 4, 10001},               // device number
    {26, 4, FloatBits(0.0f)},     // temperature offset
    {30, 4, FloatBits(21.0f)},    // short-circuit alarm current
    {34, 4, FloatBits(3.6f)},     // break alarm current
    {38, 4, FloatBits(1.0f)},     // output gain
    {46, 4, FloatBits(21.0f)},    // upper alarm current
    {50, 4, FloatBits(3.6f)},     // lower alarm current
    {54, 4, FloatBits(2.0f)},     // damping
    {58, 4, FloatBits(100.0f)},   // upper range limit
    {62, 4, FloatBits(0.0f)},     // lower range limit
    {78, 4, FloatBits(0.0f)},     // resistance compensation
    {82, 4, FloatBits(20.5f)},    // output upper limit
    {86, 4, FloatBits(3.8f)},     // output lower limit
    {99, 1, 0},                   // cold-junction compensation on
    {100, 1, 5},                  // recursive filter coefficient
    {101, 1, 10},                 // recursive filter threshold
    {106, 1, 0},                  // current not inverted
    {107, 1, 32},                 // PV unit ℃
    // Calibration store, as the factory leaves it before calibration.
    {18, 4, FloatBits(4.0f)},     // output at 4 mA
    {22, 4, FloatBits(20.0f)},    // output at 20 mA
    {66, 4, FloatBits(100.0f)},   // millivolt coefficient
    {74, 4, FloatBits(300.1f)},   // resistance coefficient
    {90, 4, FloatBits(12.0f)},    // master 12 V supply
    {94, 4, FloatBits(3.3f)},     // master 3.3 V supply
    {98, 1, 0},                   // internal diagnosis off
    {102, 2, 0},                  // master flash checksum, stored
    {104, 2, 0},                  // slave flash checksum, stored
    {110, 1, 0},                  // current output
    // Live values with a Pt100 at 25 ℃ and the 300.1 Ω reference on channel 2.
    {116, 4, 4194296},            // channel 1 converter code
    {120, 4, 4194296},            // channel 2 converter code: a resistance coefficient of 300.1
    {124, 1, 0},                  // channel 1 sign
    {125, 1, 0},                  // channel 2 sign
    {126, 4, FloatBits(109.73f)}, // sensor resistance (RTD)
    {130, 4, FloatBits(2.5f)},    // sensor loop resistance (thermocouple)
    {134, 4, FloatBits(25.0f)},   // process value
    {146, 4, FloatBits(25.0f)},   // cold junction
    {150, 4, FloatBits(1.0f)},    // millivolts
    {154, 4, FloatBits(8.0f)},    // output current: 25 % of 0 to 100 ℃
    {164, 2, 0},                  // alarm: none
    {166, 2, 0},                  // diagnosis: no fault
    {168, 2, 2070},               // master 12 V supply reading: 12.003 V
    {170, 2, 1802},               // master 3.3 V supply reading: 3.300 V
    {174, 2, 0x5A3C},             // master flash checksum, computed
    {176, 2, 0xC3A5},             // slave flash checksum, computed
};

constexpr uint16_t kOutputCurrent = 154;

// The value sits in the first `bytes` data bytes of a frame, most significant first.
int UnusedDataBits(int bytes)
{
    return 8 * (4 - bytes);
}

} // namespace

CedarFamily::CedarFamily() : CedarFamily(kCedarPowerOn)
{
    AddFixedOutputCommands(kOutputCurrent);
}

CedarFamily::CedarFamily(std::span<const CedarPowerOnValue> powerOn) : m_powerOn(powerOn)
{
    SetCommand(kCommitCommand, [this](const DeviceFields& request, RegisterMemory& memory) { return Commit(request, memory); });
    SetCommand(kDiscardCommand, [this](const DeviceFields& request, RegisterMemory&) { return Discard(request); });
}

void CedarFamily::InitialiseMemory(RegisterMemory& memory)
{
    m_pending.clear();
    if (m_fixedOutput)
        m_fixedOutput->Reset();
    for (const CedarPowerOnValue& value : m_powerOn)
        memory.Write(value.address, value.bytes, value.value);
}

DeviceAnswer CedarFamily::Handle(const DeviceFields& request, RegisterMemory& memory)
{
    if (const auto command = m_commands.find(request.command); command != m_commands.end())
        return command->second(request, memory);
    const CedarPersonality::Access* access = CedarPersonality::FindAccess(request.command);
    if (!access)
        return DeviceAnswer::Generic();
    const int unusedBits = UnusedDataBits(access->bytes);
    if (access->write) {
        Stage(request.address, access->bytes, request.data >> unusedBits);
        return DeviceAnswer::Reply(request);
    }
    DeviceFields reply = request;
    reply.data = CurrentValue(memory, request.address, access->bytes) << unusedBits;
    return DeviceAnswer::Reply(reply);
}

void CedarFamily::SetCommand(uint8_t command, CommandHandler handler)
{
    m_commands[command] = std::move(handler);
}

uint32_t CedarFamily::CurrentValue(const RegisterMemory& memory, uint16_t address, int bytes) const
{
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) {
        const auto cell = static_cast<uint16_t>(address + i);
        const auto pending = m_pending.find(cell);
        value = value << 8 | (pending != m_pending.end() ? pending->second : memory.Cell(cell));
    }
    return value;
}

void CedarFamily::Stage(uint16_t address, int bytes, uint32_t value)
{
    for (int i = bytes - 1; i >= 0; --i) {
        m_pending[static_cast<uint16_t>(address + i)] = static_cast<uint8_t>(value);
        value >>= 8;
    }
}

DeviceAnswer CedarFamily::Commit(const DeviceFields& request, RegisterMemory& memory)
{
    qCDebug(lcDevsim) << "commit of" << m_pending.size() << "pending bytes";
    for (const auto& [address, byte] : m_pending)
        memory.SetCell(address, byte);
    m_pending.clear();
    return DeviceAnswer::Reply(request);
}

DeviceAnswer CedarFamily::Discard(const DeviceFields& request)
{
    qCDebug(lcDevsim) << "discard of" << m_pending.size() << "pending bytes";
    m_pending.clear();
    return DeviceAnswer::Reply(request);
}

void CedarFamily::AddFixedOutputCommands(uint16_t outputAddress)
{
    m_fixedOutput.emplace(outputAddress);
    const auto drive = [this](float milliamperes) {
        return [this, milliamperes](const DeviceFields& request, RegisterMemory& memory) {
            m_fixedOutput->Drive(memory, milliamperes);
            return DeviceAnswer::Reply(request);
        };
    };
    SetCommand(CedarFixedOutput::kDrive4mA, drive(4.0f));
    SetCommand(CedarFixedOutput::kDrive20mA, drive(20.0f));
    SetCommand(CedarFixedOutput::kDriveCurrent, [this](const DeviceFields& request, RegisterMemory& memory) {
        m_fixedOutput->Drive(memory, std::bit_cast<float>(request.data));
        return DeviceAnswer::Reply(request);
    });
    SetCommand(CedarFixedOutput::kLeave, [this](const DeviceFields& request, RegisterMemory& memory) {
        m_fixedOutput->Leave(memory);
        return DeviceAnswer::Reply(request);
    });
}
