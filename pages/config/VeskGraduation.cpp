/*
 * Reaches the Vesk converter's graduation list and current graduation in the shared configuration
 * data. A name no input type has falls back to the current record.
 */
#include "VeskGraduation.h"

#include "CConfigXmlData.h"

GraduationChoice VeskInputTypes()
{
    return GraduationChoice(ConfigData().graduationVeskVMA, std::nullopt);
}

GraduationRecord& CurrentVeskGraduation()
{
    return ConfigData().currentModel.currentGraduationVeskVMA;
}

const GraduationRecord& VeskGraduationNamed(const QString& inputTypeText)
{
    const GraduationRecord* named = VeskInputTypes().Named(inputTypeText);
    return named ? *named : CurrentVeskGraduation();
}
