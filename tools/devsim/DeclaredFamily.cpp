/*
 * Runs a family from its declaration tables. Handle counts the request, Find turns it into a
 * Declared (meaning, cell count, row argument), EntryOf picks that meaning's handler from
 * kMeanings, and the handler answers through the virtual hooks that subclasses may override. The
 * only state kept here is the live values, the request count and the per-meaning counts, and
 * InitialiseMemory resets all three.
 */
#include "DeclaredFamily.h"

#include "DevsimLog.h"
#include "RegisterMemory.h"

#include <algorithm>

// One row per Meaning; every meaning that Find can return needs a row here, because EntryOf
// dereferences the search result without a fallback.
const DeclaredFamily::MeaningEntry DeclaredFamily::kMeanings[] = {
    {Meaning::ReadStored, u"read stored value", &DeclaredFamily::AnswerRead},
    {Meaning::WriteStored, u"write stored value", &DeclaredFamily::AnswerWrite},
    {Meaning::Measure, u"measure live value", &DeclaredFamily::AnswerMeasure},
    {Meaning::DriveOutput, u"drive output", &DeclaredFamily::AnswerDrive},
    {Meaning::ResumeNormal, u"resume normal operation", &DeclaredFamily::AnswerResume},
    {Meaning::Commit, u"commit", &DeclaredFamily::AnswerCommit},
    {Meaning::Discard, u"discard", &DeclaredFamily::AnswerDiscard},
    {Meaning::ClearArea, u"clear area", &DeclaredFamily::AnswerClear},
};

// The live-value vector is sized to the declaration so that a live value's index in the
// declaration is its index here; each entry is zero until InitialiseMemory copies in the power-on
// values.
DeclaredFamily::DeclaredFamily(const FamilyDeclaration& declaration)
    : m_declaration(declaration), m_liveValues(declaration.liveValues.size())
{
}

QString DeclaredFamily::Name() const
{
    return QString::fromUtf16(m_declaration.name);
}

QString DeclaredFamily::MeaningName(Meaning meaning)
{
    return QString::fromUtf16(EntryOf(meaning).name);
}

const DeclaredFamily::MeaningEntry& DeclaredFamily::EntryOf(Meaning meaning)
{
    // Searches by the meaning field through a projection; the precondition is that the meaning has
    // a row in kMeanings.
    return *std::ranges::find(kMeanings, meaning, &MeaningEntry::meaning);
}

void DeclaredFamily::InitialiseMemory(RegisterMemory& memory)
{
    // Writes each declared register's power-on value into memory at its address and width, in
    // declaration order.
    for (const RegisterDeclaration& reg : m_declaration.registers)
        memory.Write(reg.address, reg.cells, reg.powerOn);
    // Copies each live value's power-on value into m_liveValues, keeping declaration order.
    std::ranges::transform(m_declaration.liveValues, m_liveValues.begin(), &LiveValueDeclaration::powerOn);
    m_requests = 0;
    m_carried = {};
}

DeviceAnswer DeclaredFamily::Handle(const DeviceFields& request, RegisterMemory& memory)
{
    // Counted before the lookup, so Requests() includes undeclared requests, while m_carried
    // counts only those that were carried out.
    ++m_requests;
    const std::optional<Declared> declared = Find(request);
    if (!declared) {
        // The address is logged in decimal and as four hex digits, e.g. 300 appears as "300
        // (0x012c)".
        qCWarning(lcDevsim).noquote() << QStringLiteral("%1: command %2 at address %3 (0x%4) is not declared; no reply")
                                             .arg(Name())
                                             .arg(request.command)
                                             .arg(request.address)
                                             .arg(request.address, 4, 16, QLatin1Char('0'));
        return DeviceAnswer::Silent();
    }
    const MeaningEntry& entry = EntryOf(declared->meaning);
    qCDebug(lcDevsim).noquote() << QStringLiteral("%1: command %2 at address %3: %4")
                                       .arg(Name())
                                       .arg(request.command)
                                       .arg(request.address)
                                       .arg(QString::fromUtf16(entry.name));
    ++m_carried[static_cast<std::size_t>(declared->meaning)];
    // Calls the handler through the member-function pointer, so a subclass changes behaviour
    // through the virtual hooks the handlers call.
    return (this->*entry.handler)(request, *declared, memory);
}

std::optional<Meaning> DeclaredFamily::MeaningOf(const DeviceFields& request) const
{
    const std::optional<Declared> declared = Find(request);
    return declared ? std::optional(declared->meaning) : std::nullopt;
}

// The command rows first, so that a command can mean more than the register access it is.
std::optional<DeclaredFamily::Declared> DeclaredFamily::Find(const DeviceFields& request) const
{
    // The first matching command row in declaration order wins; the address range is inclusive at
    // both ends, and such a request always covers one cell.
    for (const CommandDeclaration& row : m_declaration.commands) {
        if (row.command == request.command && row.first <= request.address && request.address <= row.last)
            return Declared{row.meaning, 1, row.argument};
    }
    const RegisterCommand* plain = FindRegisterCommand(m_declaration.protocol.commands, request.command);
    if (!plain)
        return std::nullopt;
    // A command declared with zero cells takes its cell count from the request's data field, e.g.
    // data 3 reads or writes three cells.
    const int cells = plain->cells ? plain->cells : static_cast<int>(request.data);
    // A plain read or write that does not cover whole declared registers is treated as undeclared
    // and gets no reply.
    if (!ReachesWholeRegisters(request.address, cells, plain->access))
        return std::nullopt;
    return Declared{plain->access == Access::Write ? Meaning::WriteStored : Meaning::ReadStored, cells, 0};
}

bool DeclaredFamily::ReachesWholeRegisters(uint16_t address, int cells, Access access) const
{
    // Computed in 32 bits so that address 0xFFFF plus a few cells does not wrap around; a negative
    // cell count counts as zero.
    const uint32_t end = uint32_t(address) + uint32_t(std::max(cells, 0));
    uint32_t next = address;
    // Each step needs a register that starts exactly at next, ends by end and allows the access.
    // With registers at 10 (2 cells) and 12 (1 cell), address 10 with 3 cells steps 10, 12, 13 and
    // succeeds, while address 11 fails at once.
    while (next < end) {
        const auto fits = [&](const RegisterDeclaration& reg) {
            return reg.address == next && next + reg.cells <= end && Permits(reg.access, access);
        };
        const auto found = std::ranges::find_if(m_declaration.registers, fits);
        if (found == m_declaration.registers.end())
            return false;
        next += found->cells;
    }
    // Zero cells skips the loop, and this check then rejects the request.
    return cells > 0;
}

// A value of fewer bits than the frame's data field travels in its most significant bits.
int DeclaredFamily::UnusedDataBits(const Declared& declared, const RegisterMemory& memory) const
{
    // Example: a 16-bit data field with one 8-bit cell leaves 8 unused bits, so the value is
    // shifted left by 8.
    return m_declaration.protocol.dataBits - declared.cells * memory.CellBits();
}

DeviceAnswer DeclaredFamily::AnswerRead(const DeviceFields& request, const Declared& declared, RegisterMemory& memory)
{
    // When the protocol declares no data bits, the protocol's generic read reply is used instead
    // of a reply built from the memory.
    if (m_declaration.protocol.dataBits == 0)
        return DeviceAnswer::Generic();  // the protocol's own read reply, from the memory
    DeviceFields reply = request;
    reply.data = ReadStored(memory, request.address, declared.cells) << UnusedDataBits(declared, memory);
    return DeviceAnswer::Reply(reply);
}

DeviceAnswer DeclaredFamily::AnswerWrite(const DeviceFields& request, const Declared& declared, RegisterMemory& memory)
{
    // The drop check runs before the refuse check: a dropped write still gets the echo reply but
    // changes nothing.
    if (DropsWriteAt(request.address)) {
        qCDebug(lcDevsim) << "write at" << request.address << "acknowledged, not kept";
        return DeviceAnswer::Reply(request);
    }
    if (RefusesWriteAt(request.address)) {
        qCDebug(lcDevsim) << "write at" << request.address << "refused, no reply";
        return DeviceAnswer::Silent();
    }
    // Shifts right by the same amount AnswerRead shifts left; with no data bits declared, the
    // value is kept unshifted.
    const int unusedBits = m_declaration.protocol.dataBits ? UnusedDataBits(declared, memory) : 0;
    WriteStored(memory, request.address, declared.cells, request.data >> unusedBits);
    return DeviceAnswer::Reply(request);
}

DeviceAnswer DeclaredFamily::AnswerMeasure(const DeviceFields& request, const Declared& declared, RegisterMemory& memory)
{
    DeviceFields reply = request;
    reply.data = Measure(declared.argument, memory);
    return DeviceAnswer::Reply(reply);
}

DeviceAnswer DeclaredFamily::AnswerDrive(const DeviceFields& request, const Declared& declared, RegisterMemory& memory)
{
    DriveOutput(request, declared.argument, memory);
    return DeviceAnswer::Reply(request);
}

DeviceAnswer DeclaredFamily::AnswerResume(const DeviceFields& request, const Declared&, RegisterMemory& memory)
{
    ResumeNormal(memory);
    return DeviceAnswer::Reply(request);
}

DeviceAnswer DeclaredFamily::AnswerCommit(const DeviceFields& request, const Declared&, RegisterMemory& memory)
{
    Commit(memory);
    return DeviceAnswer::Reply(request);
}

DeviceAnswer DeclaredFamily::AnswerDiscard(const DeviceFields& request, const Declared&, RegisterMemory&)
{
    Discard();
    return DeviceAnswer::Reply(request);
}

DeviceAnswer DeclaredFamily::AnswerClear(const DeviceFields& request, const Declared& declared, RegisterMemory& memory)
{
    // Clears one cell at a time from the request's address up to, but not including, the row's
    // argument; an argument at or below the address clears nothing but still gets a reply.
    for (uint32_t address = request.address; address < declared.argument; ++address)
        WriteStored(memory, static_cast<uint16_t>(address), 1, 0);
    return DeviceAnswer::Reply(request);
}

uint32_t DeclaredFamily::ReadStored(const RegisterMemory& memory, uint16_t address, int cells) const
{
    return memory.Read(address, cells);
}

void DeclaredFamily::WriteStored(RegisterMemory& memory, uint16_t address, int cells, uint32_t value)
{
    memory.Write(address, cells, value);
}

uint32_t DeclaredFamily::Measure(uint32_t argument, const RegisterMemory&) const
{
    // The row's argument is used as the live-value index, and at() throws std::out_of_range for an
    // index past the declared live values.
    return LiveValueAt(argument);
}

// The default keeps nothing, yet AnswerDrive still echoes the request as its reply.
void DeclaredFamily::DriveOutput(const DeviceFields&, uint32_t, RegisterMemory&) {}

std::optional<std::size_t> DeclaredFamily::LiveValueIndex(QStringView name) const
{
    // Exact name comparison; the first declared live value with that name is used.
    const auto found = std::ranges::find_if(m_declaration.liveValues,
                                            [name](const LiveValueDeclaration& live) { return name == QStringView(live.name); });
    if (found == m_declaration.liveValues.end())
        return std::nullopt;
    return static_cast<std::size_t>(found - m_declaration.liveValues.begin());
}

std::optional<uint32_t> DeclaredFamily::LiveValue(QStringView name) const
{
    const std::optional<std::size_t> index = LiveValueIndex(name);
    return index ? std::optional(m_liveValues[*index]) : std::nullopt;
}

bool DeclaredFamily::SetLiveValue(QStringView name, uint32_t bits)
{
    const std::optional<std::size_t> index = LiveValueIndex(name);
    if (index)
        m_liveValues[*index] = bits;
    // An unknown name leaves every live value unchanged and returns false.
    return index.has_value();
}
