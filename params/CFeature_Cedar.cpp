/*
 * Only the factory release probes the device; any other release assumes a connection.
 */
#include "CFeature_Cedar.h"

#include "Language.h"

bool CFeature_Cedar::CheckConnection(CCommManager& manager)
{
    if (g_strRelease != QLatin1String("Factory"))
        return true;
    return ProbeCedarDevice(manager);
}
