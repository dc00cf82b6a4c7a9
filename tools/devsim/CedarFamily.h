#pragma once

#include "CedarFixedOutput.h"
#include "DeviceFamily.h"

#include <bit>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>

// One register of a power-on map: `bytes` bytes at `address`, most significant first.
struct CedarPowerOnValue {
    uint16_t address;
    int bytes;
    uint32_t value;
};

// The bits of a float as the transmitters store it: IEEE-754 single precision.
constexpr uint32_t FloatBits(float value)
{
    return std::bit_cast<uint32_t>(value);
}

// A transmitter of the Cedar safety family, and the base of the other families that speak
// the Cedar protocol with their own register map.
//
// The engine's register memory is what the device keeps over a power cycle (the
// "effective" data). Writes (commands 11, 21, 31) land in a pending copy that reads see at
// once, as the device works from its copy: command 91 makes the pending bytes effective,
// command 92 throws them away. A download that ends with "discard" therefore leaves the
// memory as it was, which a test can see.
//
// A family with further commands (calibration actions, say) registers them with
// SetCommand; they are answered before any generic handling.
//
// The Cedar transmitter also answers the calibration page: it drives its output for the
// output points and the fixed-output panel (CedarFixedOutput), keeps its calibration values
// like any other written data, and shows converter codes, supply readings, flash checksums,
// diagnosis and alarm codes and measured values in registers that the control command
// "set" changes (see the README).
class CedarFamily : public DeviceFamily {
public:
    static constexpr uint8_t kCommitCommand = 91;
    static constexpr uint8_t kDiscardCommand = 92;

    // The Cedar safety transmitter with a Pt100 sensor.
    CedarFamily();

    void InitialiseMemory(RegisterMemory& memory) override;
    DeviceAnswer Handle(const DeviceFields& request, RegisterMemory& memory) override;

    // Bytes written since the last commit or discard, by address.
    const std::map<uint16_t, uint8_t>& Pending() const { return m_pending; }

protected:
    using CommandHandler = std::function<DeviceAnswer(const DeviceFields& request, RegisterMemory& memory)>;

    // A family of the Cedar protocol with this power-on register map (kept by reference).
    explicit CedarFamily(std::span<const CedarPowerOnValue> powerOn);

    // Answers `command` with handler instead of the generic register access.
    void SetCommand(uint8_t command, CommandHandler handler);

    // What a read of `bytes` bytes at address sees now: pending bytes over the memory.
    uint32_t CurrentValue(const RegisterMemory& memory, uint16_t address, int bytes) const;
    // Puts a value into the pending copy, as a write command does.
    void Stage(uint16_t address, int bytes, uint32_t value);

    // Answers the output-driving calibration actions; the measured output current is the
    // float register at outputAddress.
    void AddFixedOutputCommands(uint16_t outputAddress);

private:
    DeviceAnswer Commit(const DeviceFields& request, RegisterMemory& memory);
    DeviceAnswer Discard(const DeviceFields& request);

    std::span<const CedarPowerOnValue> m_powerOn;
    std::map<uint8_t, CommandHandler> m_commands;
    std::map<uint16_t, uint8_t> m_pending;
    std::optional<CedarFixedOutput> m_fixedOutput;
};
