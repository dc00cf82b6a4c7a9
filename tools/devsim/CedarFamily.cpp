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
};

// The value sits in the first `bytes` data bytes of a frame, most significant first.
int UnusedDataBits(int bytes)
{
    return 8 * (4 - bytes);
}

} // namespace

CedarFamily::CedarFamily() : CedarFamily(kCedarPowerOn) {}

CedarFamily::CedarFamily(std::span<const CedarPowerOnValue> powerOn) : m_powerOn(powerOn)
{
    SetCommand(kCommitCommand, [this](const DeviceFields& request, RegisterMemory& memory) { return Commit(request, memory); });
    SetCommand(kDiscardCommand, [this](const DeviceFields& request, RegisterMemory&) { return Discard(request); });
}

void CedarFamily::InitialiseMemory(RegisterMemory& memory)
{
    m_pending.clear();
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
