#include "CedarCommands.h"
#include "ModbusFunctions.h"
#include "RegularCommands.h"
#include "WriteJournal.h"
#include "WriteReadBack.h"

#include <gtest/gtest.h>

namespace {
using Kind = JournalWrite::Kind;
} // namespace

// Which writes have a stored value to read back: the plain register writes of each
// protocol; never a closing, commit, discard, table or drive command, a command without a
// reply, or a write its writer called unreadable.
TEST(WriteReadBack, OnlyStoredValuesAreVerifiable)
{
    const struct {
        const char* what;
        Kind kind;
        int command;
        bool verifiable;
    } cases[] = {
        {"Regular word", Kind::RegularWord, RegularCommand::kWrite, true},
        {"Regular closing", Kind::RegularWord, RegularCommand::kClose, false},
        {"Regular table start", Kind::RegularWord, RegularCommand::kTableStart, false},
        {"Regular table word", Kind::RegularWord, RegularCommand::kTableWord, false},
        {"Cedar byte", Kind::CedarByte, CedarCommand::kWriteByte, true},
        {"Cedar word", Kind::CedarWord, CedarCommand::kWriteWord, true},
        {"Cedar dword", Kind::CedarDword, CedarCommand::kWriteDword, true},
        {"Cedar float", Kind::CedarFloat, CedarCommand::kWriteDword, true},
        {"Cedar commit", Kind::CedarDword, CedarCommand::kMakeEffective, false},
        {"Cedar discard", Kind::CedarDword, CedarCommand::kDiscard, false},
        {"Cedar fixed output", Kind::CedarFloat, CedarCommand::kFixedOutput, false},
        {"Cedar probe", Kind::CedarByte, CedarCommand::kProbe, false},
        {"Modbus register", Kind::ModbusRegister, ModbusFunction::kWriteSingle, true},
        {"Modbus closing without reply", Kind::Unanswered, ModbusFunction::kWriteSingle, false},
    };
    for (const auto& c : cases) {
        WriteJournal journal;
        journal.Record({c.kind, c.command, 0x20, 1, 5});
        {
            const WriteJournal::UnreadableScope password(&journal);
            journal.Record({c.kind, c.command, 0x21, 1, 5});
        }
        ASSERT_EQ(journal.Writes().size(), 2);
        EXPECT_EQ(WriteReadBack::IsVerifiable(journal.Writes()[0]), c.verifiable) << c.what;
        EXPECT_FALSE(WriteReadBack::IsVerifiable(journal.Writes()[1])) << c.what;
    }
}

// A place written twice is read back once, against the last value and its writer; a float
// and a dword at one Cedar address are one place; commands are each kept.
TEST(WriteReadBack, TheLastWriteToAPlaceIsTheOneToCompare)
{
    WriteJournal journal;
    const int first = 1;
    const int second = 2;
    {
        const WriteJournal::OwnerScope writer(&journal, &first);
        journal.Record({Kind::CedarDword, CedarCommand::kWriteDword, 58, 0, 1});
        journal.Record({Kind::CedarByte, CedarCommand::kWriteByte, 58, 0, 7});
        journal.Record({Kind::CedarDword, CedarCommand::kMakeEffective, 0, 0, 0});
    }
    {
        const WriteJournal::OwnerScope writer(&journal, &second);
        journal.Record({Kind::CedarFloat, CedarCommand::kWriteDword, 58, 0, 2});
        journal.Record({Kind::CedarDword, CedarCommand::kMakeEffective, 0, 0, 0});
    }
    journal.Record({Kind::CedarDword, CedarCommand::kWriteDword, 62, 0, 3});

    const QList<JournalWrite> places = WriteReadBack::LastWritePerPlace(journal.Writes());
    ASSERT_EQ(places.size(), 5);
    EXPECT_EQ(places[0].kind, Kind::CedarFloat);
    EXPECT_EQ(places[0].value, 2u);
    EXPECT_EQ(places[0].owner, &second);
    EXPECT_EQ(places[1].kind, Kind::CedarByte);
    EXPECT_EQ(places[2].owner, &first);
    EXPECT_EQ(places[3].command, CedarCommand::kMakeEffective);
    EXPECT_EQ(places[3].owner, &second);
    EXPECT_EQ(places[4].owner, nullptr);
}
