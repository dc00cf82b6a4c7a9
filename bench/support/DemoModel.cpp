/*
 * Searches each series of the loaded configuration for a model named name and makes its first
 * version current, stopping at the first match.
 */
#include "DemoModel.h"

#include "CConfigXmlData.h"

bool UseDemoModel(const QString& name)
{
    for (const SeriesRecord& series : std::as_const(ConfigData().seriesList)) {
        for (const ModelRecord& model : series.models) {
            if (model.modelName == name) {
                ConfigData().currentModelName = name;
                ConfigData().currentModel = model.versions.constFirst();
                return true;
            }
        }
    }
    return false;
}
