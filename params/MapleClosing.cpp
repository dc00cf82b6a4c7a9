/*
 * Writes and compares the channel layout and sends the closing command with the regular commands.
 * The layout code is taken from the current model in the configuration data each time it is
 * needed, and only a model whose solution MCU is "Aducm361" has one.
 */
#include "MapleClosing.h"

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "MessageSeam.h"
#include "ParamsLog.h"
#include "RegularCommands.h"

namespace {

constexpr int kClosingAddress = 0x01FF;
constexpr int kChannelLayoutAddress = 0x0100;

struct ChannelLayout {
    const char* numOfCH;
    int code;
};

constexpr ChannelLayout kChannelLayouts[] = {
    {"1In1Out", 11},
    {"1In2Out", 12},
    {"2In2Out", 22},
};

// The code of the current model's layout, when its device keeps one.
std::optional<int> KeptChannelCode()
{
    const SMapleZorvBlock& maple = ConfigData().currentModel.SMapleZorv;
    // Any other solution MCU keeps no layout register, so no code is given.
    if (maple.solutionMCU != QLatin1String("Aducm361"))
        return std::nullopt;
    return MapleChannelCode(maple.numOfCH);
}

} // namespace

std::optional<int> MapleChannelCode(const QString& numOfCH)
{
    for (const ChannelLayout& layout : kChannelLayouts) {
        if (numOfCH == QLatin1String(layout.numOfCH))
            return layout.code;
    }
    return std::nullopt;
}

bool SendMapleClosingCommand(CCommManager& manager)
{
    return manager.WriteRegularParam(kClosingAddress, RegularCommand::kClose, 0);
}

bool WriteMapleChannelLayout(CCommManager& manager)
{
    const std::optional<int> code = KeptChannelCode();
    // Without a code nothing is sent and the write counts as done.
    return !code || manager.WriteRegularParam(kChannelLayoutAddress, RegularCommand::kWrite, *code);
}

bool CompareMapleChannelLayout(CCommManager& manager, QWidget* owner)
{
    const std::optional<int> code = KeptChannelCode();
    if (!code)
        return true;
    int deviceCode = 0;
    if (!manager.ReadRegularParam(kChannelLayoutAddress, RegularCommand::kRead, deviceCode))
        return false;
    // Example: a model with layout "1In2Out" expects 12. A device answering 22 is logged and
    // warned about, and the call still returns true. Only a failed read returns false.
    if (deviceCode != *code) {
        qCWarning(lcParams) << "device channel layout" << deviceCode << "is not the model's" << *code;
        ShowMessage(owner, QStringLiteral("CH Type Error!"), QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Error);
    }
    return true;
}
