/*
 * Chooses the register by the current model's input type at each upload: "RTD" uses the
 * constructor's register, "TC" uses the thermocouple one.
 */
#include "CedarResistanceReadBack.h"

#include "CConfigXmlData.h"

namespace {

constexpr int kRtdResistance = 126;
constexpr int kThermocoupleResistance = 130;

} // namespace

CedarResistanceReadBack::CedarResistanceReadBack() : CedarFloatReadBack(kRtdResistance) {}

bool CedarResistanceReadBack::Upload(CCommManager* manager)
{
    const QString& inputType = ConfigData().currentModel.SCedar.inputType;
    if (inputType == QLatin1String("RTD"))
        return CedarFloatReadBack::Upload(manager);
    if (inputType == QLatin1String("TC"))
        return UploadFrom(manager, kThermocoupleResistance);
    // Any other input type clears the text and succeeds without a transaction.
    valueText.clear();
    return true;
}
