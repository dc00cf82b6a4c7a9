#include "WriteReadBack.h"

#include "CCommManager.h"
#include "CedarCommands.h"
#include "ModbusFunctions.h"
#include "RegularCommands.h"

#include <bit>
#include <optional>

namespace {

using Kind = JournalWrite::Kind;
using Reader = std::optional<quint32> (*)(CCommManager& manager, const JournalWrite& write);

std::optional<quint32> ReadRegular(CCommManager& manager, const JournalWrite& write)
{
    quint8 high = 0;
    quint8 low = 0;
    if (!manager.ReadRegularBytes(write.address, RegularCommand::kRead, &high, &low))
        return std::nullopt;
    return quint32(high) << 8 | low;
}

std::optional<quint32> ReadCedarByte(CCommManager& manager, const JournalWrite& write)
{
    quint8 value = 0;
    return manager.ReadCedarByte(write.address, CedarCommand::kReadByte, value) ? std::optional<quint32>(value)
                                                                                : std::nullopt;
}

std::optional<quint32> ReadCedarWord(CCommManager& manager, const JournalWrite& write)
{
    quint16 value = 0;
    return manager.ReadCedarWord(write.address, CedarCommand::kReadWord, value) ? std::optional<quint32>(value)
                                                                                : std::nullopt;
}

std::optional<quint32> ReadCedarDword(CCommManager& manager, const JournalWrite& write)
{
    quint32 value = 0;
    return manager.ReadCedarDword(write.address, CedarCommand::kReadDword, value) ? std::optional<quint32>(value)
                                                                                  : std::nullopt;
}

std::optional<quint32> ReadCedarFloat(CCommManager& manager, const JournalWrite& write)
{
    float value = 0;
    return manager.ReadCedarFloat(write.address, CedarCommand::kReadDword, value)
               ? std::optional<quint32>(std::bit_cast<quint32>(value))
               : std::nullopt;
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

constexpr StoredWrite kStoredWrites[] = {
    {Kind::RegularWord, RegularCommand::kWrite, ReadRegular},
    {Kind::CedarByte, CedarCommand::kWriteByte, ReadCedarByte},
    {Kind::CedarWord, CedarCommand::kWriteWord, ReadCedarWord},
    {Kind::CedarDword, CedarCommand::kWriteDword, ReadCedarDword},
    {Kind::CedarFloat, CedarCommand::kWriteDword, ReadCedarFloat},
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
        if (IsVerifiable(write)) {
            for (JournalWrite& place : places) {
                if (IsVerifiable(place) && SamePlace(place, write)) {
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
    const StoredWrite* stored = write.readable ? StoredWriteOf(write) : nullptr;
    if (!stored)
        return {Outcome::NotVerifiable, 0};
    const std::optional<quint32> device = stored->read(manager, write);
    if (!device)
        return {Outcome::ReadFailed, 0};
    return {*device == write.value ? Outcome::Same : Outcome::Differs, *device};
}

} // namespace WriteReadBack
