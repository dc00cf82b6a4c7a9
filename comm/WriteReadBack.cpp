/*
 * Verifies a download by reading back each journaled write. kStoredWrites maps a kind and its
 * write command to a reader, and StoredWriteOf finds that entry. LastWritePerPlace keeps the final
 * write per place, and Check runs the reader and compares the device word with the recorded value.
 */
#include "WriteReadBack.h"

#include "CCommManager.h"
#include "CedarCommands.h"
#include "ModbusFunctions.h"
#include "RegularCommands.h"

#include <bit>
#include <optional>
#include <type_traits>

namespace {

using Kind = JournalWrite::Kind;
using Reader = std::optional<quint32> (*)(CCommManager& manager, const JournalWrite& write);

std::optional<quint32> ReadRegular(CCommManager& manager, const JournalWrite& write)
{
    quint8 high = 0;
    quint8 low = 0;
    if (!manager.ReadRegularBytes(write.address, RegularCommand::kRead, &high, &low))
        return std::nullopt;
    // High byte first: 0x12 and 0x34 give 0x1234, the same 16-bit word the Regular write carries.
    return quint32(high) << 8 | low;
}

// A Cedar read of the value type the write stored, its bits as one word.
template <class Value, bool (CCommManager::*Read)(int, int, Value&), int kReadCommand>
std::optional<quint32> ReadCedar(CCommManager& manager, const JournalWrite& write)
{
    Value value{};
    if (!(manager.*Read)(write.address, kReadCommand, value))
        return std::nullopt;
    // A float is compared by its bits, so 1.5f yields 0x3FC00000 and no rounding enters the
    // comparison.
    if constexpr (std::is_same_v<Value, float>)
        return std::bit_cast<quint32>(value);
    else
        return quint32(value);
}

std::optional<quint32> ReadModbus(CCommManager& manager, const JournalWrite& write)
{
    quint16 value = 0;
    return manager.ReadModbusRegister(write.slave, ModbusFunction::kReadHolding, write.address, value)
               ? std::optional<quint32>(value)
               : std::nullopt;
}

// The write command that stores a value, per kind of write, and the read that gives it back.
struct StoredWrite {
    Kind kind;
    int writeCommand;
    Reader read;
};

// A write matches an entry only when both kind and command agree. CedarDword and CedarFloat share
// the write and read commands but differ in how the read value is taken.
constexpr StoredWrite kStoredWrites[] = {
    {Kind::RegularWord, RegularCommand::kWrite, ReadRegular},
    {Kind::CedarByte, CedarCommand::kWriteByte, ReadCedar<quint8, &CCommManager::ReadCedarByte, CedarCommand::kReadByte>},
    {Kind::CedarWord, CedarCommand::kWriteWord, ReadCedar<quint16, &CCommManager::ReadCedarWord, CedarCommand::kReadWord>},
    {Kind::CedarDword, CedarCommand::kWriteDword,
     ReadCedar<quint32, &CCommManager::ReadCedarDword, CedarCommand::kReadDword>},
    {Kind::CedarFloat, CedarCommand::kWriteDword, ReadCedar<float, &CCommManager::ReadCedarFloat, CedarCommand::kReadDword>},
    {Kind::ModbusRegister, ModbusFunction::kWriteSingle, ReadModbus},
};

const StoredWrite* StoredWriteOf(const JournalWrite& write)
{
    for (const StoredWrite& stored : kStoredWrites) {
        if (stored.kind == write.kind && stored.writeCommand == write.command)
            return &stored;
    }
    return nullptr;
}

// A float and a dword at one address are the same four bytes.
bool SamePlace(const JournalWrite& a, const JournalWrite& b)
{
    // Float writes count as dword writes, so a float and then a dword to one address form one
    // place; the command must still be equal.
    const auto family = [](Kind kind) { return kind == Kind::CedarFloat ? Kind::CedarDword : kind; };
    return family(a.kind) == family(b.kind) && a.address == b.address && a.slave == b.slave
           && a.command == b.command;
}

} // namespace

namespace WriteReadBack {

bool IsVerifiable(const JournalWrite& write)
{
    return write.readable && StoredWriteOf(write);
}

QList<JournalWrite> LastWritePerPlace(const QList<JournalWrite>& writes)
{
    QList<JournalWrite> places;
    for (const JournalWrite& write : writes) {
        bool replaced = false;
        // Unverifiable writes are never merged, so each one stays in the list at its own position.
        if (IsVerifiable(write)) {
            for (JournalWrite& place : places) {
                if (IsVerifiable(place) && SamePlace(place, write)) {
                    // The later write takes the earlier one's slot and keeps the position of the
                    // first write: A1, B, A2 gives A2, B.
                    place = write;
                    replaced = true;
                    break;
                }
            }
        }
        if (!replaced)
            places.append(write);
    }
    return places;
}

Result Check(CCommManager& manager, const JournalWrite& write)
{
    // readable is tested first, so a write tagged unreadable is not read even when its kind has a
    // reader.
    const StoredWrite* stored = write.readable ? StoredWriteOf(write) : nullptr;
    if (!stored)
        return {Outcome::NotVerifiable, 0};
    const std::optional<quint32> device = stored->read(manager, write);
    if (!device)
        return {Outcome::ReadFailed, 0};
    return {*device == write.value ? Outcome::Same : Outcome::Differs, *device};
}

} // namespace WriteReadBack
