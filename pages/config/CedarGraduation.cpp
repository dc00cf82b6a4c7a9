/*
 * Selects the Cedar graduation groups by the current model's Cedar input type, and gives out the
 * shared record of the last sensor type chosen.
 */
#include "CedarGraduation.h"

#include "CConfigXmlData.h"

GraduationChoice CedarGraduations()
{
    const CConfigXmlData& data = ConfigData();
    return GraduationChoice(data.graduationCedar, data.currentModel.SCedar.inputType);
}

GraduationRecord& CurrentCedarGraduation()
{
    // A reference into the global configuration data, so a change made here is seen by every page
    // that reads it.
    return ConfigData().currentModel.currentGraduationCedar;
}
