/*
 * Sends the closing command first. Then the factory writes the channel layout, and any other
 * release compares it; a failure at either step stops the preparation.
 */
#include "CFeature_RegularMaple.h"

#include "CCommManager.h"
#include "Language.h"
#include "MapleClosing.h"

bool CFeature_RegularMaple::PrepareDevice(CCommManager& manager)
{
    if (!SendMapleClosingCommand(manager))
        return false;
    if (g_strRelease == QLatin1String("Factory"))
        return WriteMapleChannelLayout(manager);
    return CompareMapleChannelLayout(manager, manager.Owner());
}
