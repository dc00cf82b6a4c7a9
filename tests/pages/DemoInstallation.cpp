/*
 * Loads the demo configuration set from the source tree once for the whole test run, and makes a
 * model of the program's loaded configuration current by its name.
 */
#include "DemoInstallation.h"

#include "CConfigXmlData.h"
#include "ConfigSetLoader.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

const CConfigXmlData& DemoInstallation()
{
    // The lambda runs on the first call only, as a function-local static. A load failure is a
    // non-fatal expectation carrying the loader's message, and whatever was read is still returned
    // and kept.
    static const CConfigXmlData demo = [] {
        CConfigXmlData data;
        const auto failure = ConfigSetLoader(SourceDir() + QStringLiteral("/demo")).Load(data);
        EXPECT_FALSE(failure.has_value()) << (failure ? failure->message.toStdString() : std::string());
        return data;
    }();
    return demo;
}

bool SelectLoadedModel(const QString& modelName)
{
    // Series are searched, then their models, in catalogue order, and the first name match wins.
    // The match must have at least one version, because its first one becomes current.
    for (const SeriesRecord& series : std::as_const(ConfigData().seriesList)) {
        for (const ModelRecord& model : series.models) {
            if (model.modelName == modelName) {
                ConfigData().currentModelName = modelName;
                ConfigData().currentModel = model.versions.constFirst();
                return true;
            }
        }
    }
    return false;
}
