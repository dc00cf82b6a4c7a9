/*
 * Probes with the Cedar probe; if the device stays silent, tells the user to check the wiring and
 * the model series, then refuses.
 */
#include "CFeature_Larch.h"

#include "CCommManager.h"
#include "Language.h"
#include "MessageSeam.h"

bool CFeature_Larch::CheckConnection(CCommManager& manager)
{
    if (ProbeCedarDevice(manager))
        return true;
    ShowMessage(manager.Owner(),
                Tr("Please check the wiring and select correct model series", "请检查接线是否正确，型号选择是否正确。"),
                QStringLiteral("Info"));
    return false;
}
