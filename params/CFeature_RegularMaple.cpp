#include "CFeature_RegularMaple.h"

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "Language.h"
#include "MapleChannelLayout.h"
#include "MessageSeam.h"

#include <optional>

namespace {

constexpr int kClosingAddress = 0x01FF;
constexpr int kClosingCommand = 13;
constexpr int kChannelLayoutAddress = 0x0100;
constexpr int kWriteCommand = 1;
constexpr int kReadCommand = 2;

} // namespace

bool CFeature_RegularMaple::PrepareDevice(CCommManager& manager)
{
    if (!manager.WriteRegularParam(kClosingAddress, kClosingCommand, 0))
        return false;
    const SMapleZorvBlock& maple = ConfigData().currentModel.SMapleZorv;
    // Only the Aducm361 devices keep their channel layout in a register.
    if (maple.solutionMCU != QLatin1String("Aducm361"))
        return true;
    const std::optional<int> code = MapleChannelCode(maple.numOfCH);
    return !code || SetUpChannelLayout(manager, *code);
}

bool CFeature_RegularMaple::SetUpChannelLayout(CCommManager& manager, int code)
{
    if (g_strRelease == QLatin1String("Factory"))
        return manager.WriteRegularParam(kChannelLayoutAddress, kWriteCommand, code);
    int deviceCode = 0;
    if (!manager.ReadRegularParam(kChannelLayoutAddress, kReadCommand, deviceCode))
        return false;
    // A mismatch is worth a warning, not a refusal: the user may still read the device.
    if (deviceCode != code)
        ShowMessage(manager.Owner(), QStringLiteral("CH Type Error!"), QStringLiteral("Error"));
    return true;
}
