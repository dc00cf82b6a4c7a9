#include "CedarGraduation.h"

#include "CConfigXmlData.h"

#include <functional>

namespace {

bool IsCedarInputGroup(const GraduationGroup& group)
{
    return group.proType == ConfigData().currentModel.SCedar.inputType;
}

const GraduationGroup* FirstCedarInputGroup()
{
    for (const GraduationGroup& group : ConfigData().graduationCedar) {
        if (IsCedarInputGroup(group))
            return &group;
    }
    return nullptr;
}

const GraduationRecord* FirstRecordWhere(const std::function<bool(const GraduationRecord&)>& matches)
{
    const GraduationGroup* group = FirstCedarInputGroup();
    if (!group)
        return nullptr;
    for (const GraduationRecord& record : group->entries) {
        if (matches(record))
            return &record;
    }
    return nullptr;
}

} // namespace

GraduationRecord& CurrentCedarGraduation()
{
    return ConfigData().currentModel.currentGraduationCedar;
}

QStringList CedarGraduationNames()
{
    QStringList names;
    for (const GraduationGroup& group : ConfigData().graduationCedar) {
        if (!IsCedarInputGroup(group))
            continue;
        for (const GraduationRecord& record : group.entries)
            names << record.strDisplay;
    }
    return names;
}

const GraduationRecord* CedarGraduationAt(int index)
{
    const GraduationGroup* group = FirstCedarInputGroup();
    if (!group || index < 0 || index >= group->entries.size())
        return nullptr;
    return &group->entries[index];
}

const GraduationRecord* CedarGraduationWithCode(int code)
{
    return FirstRecordWhere([code](const GraduationRecord& record) { return record.inputTypeCode == code; });
}

const GraduationRecord* CedarGraduationNamed(const QString& display)
{
    return FirstRecordWhere([&display](const GraduationRecord& record) { return record.strDisplay == display; });
}
