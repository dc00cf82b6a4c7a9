#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

// The vocabulary in which a device family declares what each command means at each address
// (DeclaredFamily). A declaration is tables only: the registers the device keeps, the
// commands that are more than a register access, and the values it measures live.

// What the plain register commands of a protocol may do with a register. A protocol with
// a separate read-only register space (Modbus input registers, function 4) reads it with
// ReadInput; the registers of that space permit nothing else.
enum class Access : uint8_t { Read = 1, Write = 2, ReadWrite = 3, ReadInput = 4 };

// The accesses of nearly every register: a setting or calibration value the device keeps,
// and a version or a reading that it only shows.
constexpr Access kKept = Access::ReadWrite;
constexpr Access kShown = Access::Read;
// A Modbus input register: read with function 4 only, never with function 3.
constexpr Access kInputRegister = Access::ReadInput;

constexpr bool Permits(Access declared, Access asked)
{
    return (static_cast<uint8_t>(declared) & static_cast<uint8_t>(asked)) == static_cast<uint8_t>(asked);
}

// A plain register command of a protocol: it reads or writes `cells` memory cells at the
// request's address; 0 cells: as many as the request's data counts (a Modbus read).
struct RegisterCommand {
    uint8_t command;
    uint8_t cells;
    Access access;
};

// A protocol's plain register commands and the width of the data field of its frames, where
// a value read is answered in the most significant bits (0: the protocol answers reads in
// frames of its own, as Modbus does).
struct RegisterProtocol {
    std::span<const RegisterCommand> commands;
    int dataBits;
};

// The plain register command `command` of a protocol, or null.
const RegisterCommand* FindRegisterCommand(std::span<const RegisterCommand> commands, uint8_t command);

// A register the device keeps: `cells` memory cells from `address`, reached by the plain
// register commands that `access` permits, holding `powerOn` at power-on. Plain commands
// reach whole registers only: a byte of a float register is not declared by the float.
struct RegisterDeclaration {
    uint16_t address;
    uint8_t cells;
    Access access;
    uint32_t powerOn;
};

// What a command does at an address.
enum class Meaning : uint8_t {
    ReadStored,    // answers the kept value (the register map's reads)
    WriteStored,   // keeps the value sent (the register map's writes; one cell in a command row)
    Measure,       // answers a value measured now: the family's live-value hook for the row's argument
    DriveOutput,   // fixes the output: at the row's argument in µA, or (0) at what the request carries
    ResumeNormal,  // back to normal operation: a fixed output or a calibration step ends
    Commit,        // writes held back until now become the kept memory
    Discard,       // writes held back are thrown away
    ClearArea,     // sets every cell from the address up to (not including) the row's argument to 0
};
constexpr std::size_t kMeaningCount = static_cast<std::size_t>(Meaning::ClearArea) + 1;

// A command that is not a plain register access, and what it means from `first` to `last`.
struct CommandDeclaration {
    uint8_t command;
    uint16_t first;
    uint16_t last;
    Meaning meaning;
    uint32_t argument = 0;
};

// A value the device measures; it starts at `powerOn` and can be set while the device runs.
struct LiveValueDeclaration {
    const char16_t* name;
    uint32_t powerOn;
    bool isFloat;  // the bits of an IEEE-754 single
};

// One device family: what it answers, at which addresses, with which meaning.
struct FamilyDeclaration {
    const char16_t* name;
    RegisterProtocol protocol;
    std::span<const RegisterDeclaration> registers;
    std::span<const CommandDeclaration> commands;
    std::span<const LiveValueDeclaration> liveValues;
};

// The rows of a shared table followed by a family's own: one table, no copied rows.
template <class Row, std::size_t N, std::size_t M>
constexpr std::array<Row, N + M> JoinRows(const std::array<Row, N>& shared, const std::array<Row, M>& own)
{
    std::array<Row, N + M> rows{};
    std::copy(shared.begin(), shared.end(), rows.begin());
    std::copy(own.begin(), own.end(), rows.begin() + N);
    return rows;
}
