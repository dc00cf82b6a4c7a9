#pragma once

#include "DeclaredFamily.h"
#include "FixedOutput.h"

#include <array>
#include <bit>
#include <cstdint>
#include <initializer_list>
#include <map>
#include <vector>

// The bits of a float as the transmitters store it: IEEE-754 single precision.
constexpr uint32_t FloatBits(float value)
{
    return std::bit_cast<uint32_t>(value);
}

// A transmitter of the Cedar safety family, and the base of the other families that speak
// the Cedar protocol with their own declaration.
//
// The engine's register memory is what the device keeps over a power cycle (the
// "effective" data). Writes land in a pending copy that reads see at once, as the device
// works from its copy: command 91 makes the pending bytes effective, command 92 throws them
// away. A download that ends with "discard" therefore leaves the memory as it was, which a
// test can see.
//
// The transmitters answer their calibration pages: commands 55 and 56 drive the output to
// 4 and 20 mA, 57 to the float in the data, and 0 (also the connection probe) returns to
// normal operation; the output readings show a fixed output (FixedOutput). Calibration
// values are ordinary writes kept with the commit; the readings the pages poll are
// registers that the control command "set" changes (see the README).
class CedarFamily : public DeclaredFamily {
public:
    static constexpr uint8_t kResumeCommand = 0;
    static constexpr uint8_t kDrive4mA = 55;
    static constexpr uint8_t kDrive20mA = 56;
    static constexpr uint8_t kDriveCurrent = 57;
    static constexpr uint8_t kCommitCommand = 91;
    static constexpr uint8_t kDiscardCommand = 92;

    // What every transmitter of the Cedar protocol does at address 0.
    static constexpr std::array<CommandDeclaration, 6> kTransmitterCommands{{
        {kResumeCommand, 0, 0, Meaning::ResumeNormal},
        {kDrive4mA, 0, 0, Meaning::DriveOutput, 4000},
        {kDrive20mA, 0, 0, Meaning::DriveOutput, 20000},
        {kDriveCurrent, 0, 0, Meaning::DriveOutput},
        {kCommitCommand, 0, 0, Meaning::Commit},
        {kDiscardCommand, 0, 0, Meaning::Discard},
    }};

    // The Cedar safety transmitter with a Pt100 sensor.
    CedarFamily();

    void InitialiseMemory(RegisterMemory& memory) override;

    // Bytes written since the last commit or discard, by address.
    const std::map<uint16_t, uint8_t>& Pending() const { return m_pending; }

protected:
    // A family of the Cedar protocol with this declaration, whose output readings are the
    // float registers (mA) at outputReadings: one per output, all driven by the same
    // calibration commands.
    CedarFamily(const FamilyDeclaration& declaration, std::initializer_list<uint16_t> outputReadings);

    uint32_t ReadStored(const RegisterMemory& memory, uint16_t address, int cells) const override;
    void WriteStored(RegisterMemory& memory, uint16_t address, int cells, uint32_t value) override;
    void Commit(RegisterMemory& memory) override;
    void Discard() override;
    void DriveOutput(const DeviceFields& request, uint32_t microamperes, RegisterMemory& memory) override;
    void ResumeNormal(RegisterMemory& memory) override;

private:
    std::map<uint16_t, uint8_t> m_pending;
    std::vector<FixedOutput> m_fixedOutputs;
};
