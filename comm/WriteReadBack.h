#pragma once

#include "WriteJournal.h"

#include <QList>

class CCommManager;

// Reading back what a download wrote: each stored write is read with its protocol's
// matching read (Regular 1 -> 2, Cedar 11/21/31 -> 12/22/32, Modbus 6 -> 3) and the device
// words compared, so a value the page shows rounded still compares exactly. Commands
// without a stored value (closing, commit and discard commands, reference table words,
// commands the device does not answer) and writes tagged unreadable are not verifiable.
namespace WriteReadBack {

enum class Outcome { Same, Differs, NotVerifiable, ReadFailed };

struct Result {
    Outcome outcome = Outcome::NotVerifiable;
    quint32 deviceValue = 0;
};

bool IsVerifiable(const JournalWrite& write);
// The writes as the device should hold them now: of several writes to one stored place
// the last one, in the order of their first write; the rest as they came.
QList<JournalWrite> LastWritePerPlace(const QList<JournalWrite>& writes);
// Reads the place back (one transaction, with the manager's usual attempts and messages).
Result Check(CCommManager& manager, const JournalWrite& write);

} // namespace WriteReadBack
