#include "GraduationOfFile.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int kGroupPosition = 0;
constexpr int kRecordPosition = 4;

std::optional<QString> LastValueOf(const ParameterFileRecord& file, QLatin1String key)
{
    const auto found = std::find_if(file.pairs.rbegin(), file.pairs.rend(),
                                    [&](const ParameterPair& pair) { return pair.key == key; });
    if (found == file.pairs.rend())
        return std::nullopt;
    return found->value;
}

} // namespace

const GraduationRecord* FindGraduation(const QList<GraduationGroup>& groups, const QString& proType,
                                       const QString& display)
{
    const auto group = std::find_if(groups.begin(), groups.end(),
                                    [&](const GraduationGroup& g) { return g.proType == proType; });
    if (group == groups.end())
        return nullptr;
    const auto record = std::find_if(group->entries.begin(), group->entries.end(),
                                     [&](const GraduationRecord& r) { return r.strDisplay == display; });
    return record == group->entries.end() ? nullptr : &*record;
}

const GraduationRecord* GraduationOfFile(const ParameterFileRecord& file, const QList<GraduationGroup>& groups,
                                         const QString& inputType)
{
    if (const std::optional<QString> graduation = LastValueOf(file, QLatin1String("Graduation"))) {
        if (const GraduationRecord* record = FindGraduation(groups, inputType, *graduation))
            return record;
    }
    if (file.pairs.size() <= kRecordPosition)
        return nullptr;
    return FindGraduation(groups, file.pairs[kGroupPosition].value, file.pairs[kRecordPosition].value);
}
