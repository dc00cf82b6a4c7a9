/*
 * Finds the graduation record a parameter file selects. It looks first by the file's last
 * "Graduation" value within the model's input-type group, then by the file's first and fifth
 * values.
 */
#include "GraduationOfFile.h"

#include "GraduationChoice.h"

#include <algorithm>
#include <optional>

namespace {

// Positions of the group name and the record name used by the fallback lookup.
constexpr int kGroupPosition = 0;
constexpr int kRecordPosition = 4;

std::optional<QString> LastValueOf(const ParameterFileRecord& file, QLatin1String key)
{
    // Searches from the end, so the last pair with the key wins.
    const auto found = std::find_if(file.pairs.rbegin(), file.pairs.rend(),
                                    [&](const ParameterPair& pair) { return pair.key == key; });
    if (found == file.pairs.rend())
        return std::nullopt;
    return found->value;
}

} // namespace

const GraduationRecord* GraduationOfFile(const ParameterFileRecord& file, const QList<GraduationGroup>& groups,
                                         const QString& inputType)
{
    if (const std::optional<QString> graduation = LastValueOf(file, QLatin1String("Graduation"))) {
        if (const GraduationRecord* record = GraduationChoice(groups, inputType).Named(*graduation))
            return record;
    }
    // Fewer than five pairs means there is no fifth value to look up.
    if (file.pairs.size() <= kRecordPosition)
        return nullptr;
    // Here the group comes from the file's first value, not from the model's input type.
    return GraduationChoice(groups, file.pairs[kGroupPosition].value).Named(file.pairs[kRecordPosition].value);
}
