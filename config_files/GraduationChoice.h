#pragma once

#include "GraduationRecords.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The sensor types a page offers for one input kind: the groups of a family's graduation
// list whose proType is that kind (compared exactly). The list shows the records of every
// such group in file order, but a record is looked up in the first such group only, by
// its position, its device code or its display name; the first match counts, and null
// means none. A choice without a kind is the list's first group alone, whatever its kind.
// The choice refers to the list; it must not outlive it.
class GraduationChoice {
public:
    GraduationChoice(const QList<GraduationGroup>& groups, std::optional<QString> proType);

    const GraduationGroup* FirstGroup() const;
    QStringList Names() const;
    const GraduationRecord* At(qsizetype index) const;
    const GraduationRecord* WithCode(int inputTypeCode) const;
    const GraduationRecord* Named(const QString& strDisplay) const;

private:
    QList<const GraduationGroup*> Groups() const;

    const QList<GraduationGroup>& m_groups;
    std::optional<QString> m_proType;
};
