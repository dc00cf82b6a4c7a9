/*
 * Record stamps each write with the current owner and readable flag. The two scopes set those
 * flags and restore the previous values when destroyed, so nested scopes unwind in order.
 */
#include "WriteJournal.h"

void WriteJournal::Record(JournalWrite write)
{
    write.owner = m_owner;
    // A write the device never answers is stored unreadable, whatever the scope says.
    write.readable = m_readable && write.kind != JournalWrite::Kind::Unanswered;
    m_writes.append(write);
}

WriteJournal::OwnerScope::OwnerScope(WriteJournal* journal, const void* owner)
    : m_journal(journal), m_previous(journal ? journal->m_owner : nullptr)
{
    if (m_journal)
        m_journal->m_owner = owner;
}

WriteJournal::OwnerScope::~OwnerScope()
{
    if (m_journal)
        m_journal->m_owner = m_previous;
}

WriteJournal::UnreadableScope::UnreadableScope(WriteJournal* journal)
    : m_journal(journal), m_previous(journal ? journal->m_readable : true)
{
    if (m_journal)
        m_journal->m_readable = false;
}

WriteJournal::UnreadableScope::~UnreadableScope()
{
    if (m_journal)
        m_journal->m_readable = m_previous;
}
