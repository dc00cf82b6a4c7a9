/*
 * Narrows a family's graduation list to the groups of one input kind and answers lookups against
 * them. Groups rebuilds the pointer list on each call. Names walks the whole list, while At,
 * WithCode and Named use only its first group, the last two through FirstRecord's linear search.
 */
#include "GraduationChoice.h"

#include <algorithm>

namespace {

// A null group yields null; otherwise the result points into that group's entries.
template <class Matches>
const GraduationRecord* FirstRecord(const GraduationGroup* group, Matches matches)
{
    if (!group)
        return nullptr;
    const auto found = std::find_if(group->entries.begin(), group->entries.end(), matches);
    return found == group->entries.end() ? nullptr : &*found;
}

} // namespace

GraduationChoice::GraduationChoice(const QList<GraduationGroup>& groups, std::optional<QString> proType)
    : m_groups(groups), m_proType(std::move(proType))
{
}

QList<const GraduationGroup*> GraduationChoice::Groups() const
{
    QList<const GraduationGroup*> groups;
    // An empty list gives no group, so every lookup returns null and Names is empty.
    if (!m_proType) {
        if (!m_groups.isEmpty())
            groups.append(&m_groups.first());
        return groups;
    }
    for (const GraduationGroup& group : m_groups) {
        if (group.proType == *m_proType)
            groups.append(&group);
    }
    return groups;
}

const GraduationGroup* GraduationChoice::FirstGroup() const
{
    const QList<const GraduationGroup*> groups = Groups();
    return groups.isEmpty() ? nullptr : groups.first();
}

QStringList GraduationChoice::Names() const
{
    QStringList names;
    for (const GraduationGroup* group : Groups()) {
        for (const GraduationRecord& record : group->entries)
            names << record.strDisplay;
    }
    return names;
}

const GraduationRecord* GraduationChoice::At(qsizetype index) const
{
    const GraduationGroup* group = FirstGroup();
    // Example: with matching groups of 3 and 2 records, Names lists 5 names but At(3) is null,
    // because the index counts in the first group only.
    if (!group || index < 0 || index >= group->entries.size())
        return nullptr;
    return &group->entries[index];
}

const GraduationRecord* GraduationChoice::WithCode(int inputTypeCode) const
{
    return FirstRecord(FirstGroup(), [inputTypeCode](const GraduationRecord& r) { return r.inputTypeCode == inputTypeCode; });
}

const GraduationRecord* GraduationChoice::Named(const QString& strDisplay) const
{
    return FirstRecord(FirstGroup(), [&strDisplay](const GraduationRecord& r) { return r.strDisplay == strDisplay; });
}
