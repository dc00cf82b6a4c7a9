#include "FixedOutputCommands.h"

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CalibrationLog.h"
#include "CedarCommands.h"
#include "RegularCommands.h"
#include "DeviceWord.h"
#include "Language.h"
#include "MapleOutputStore.h"
#include "MessageSeam.h"

namespace {

// Regular protocol
constexpr int kReadWord = RegularCommand::kRead;
constexpr int kEndCommand = 13;  // ends a fixed output or a calibration step
constexpr int kMapleAddress = 511;
constexpr int kMapleDriveCodeCommand = 12;
constexpr int kBirchAddress = 352;
constexpr int kBirchFixedOutputCommand = 14;
constexpr int kMapleSecondChannel = 1;  // "CH2" in the channel choice

constexpr double kMicroamperesPerMilliampere = 1000.0;

// The converter codes of the 4 mA point and of the 4..20 mA span.
struct OutputCodes {
    double at4mA;
    double span;
};
constexpr OutputCodes kOutputCodes{2080, 8420};
constexpr OutputCodes kLoopPoweredOutputCodes{2530, 10030};

constexpr double kCodeLimit = 65536;  // a code is one device word

constexpr double kMapleLowestMilliamperes = 3;
constexpr double kMapleHighestMilliamperes = 22;
constexpr double kBirchLowestMilliamperes = 0;
constexpr double kBirchHighestMilliamperes = 22;

std::optional<double> Refuse(QWidget* owner, const QString& text)
{
    ShowMessage(owner, text, QStringLiteral("error"), MsgButtons::Ok, MsgIcon::Error);
    return std::nullopt;
}

std::optional<double> AsMilliamperes(CCommManager&, double milliamperes, int, QWidget*)
{
    return milliamperes;
}

// The device drives its outputs from 0 to 22 mA; a larger value (or a negative one) would
// reach it as a wrapped word, a current nobody asked for.
std::optional<double> AsBirchMicroamperes(CCommManager&, double milliamperes, int, QWidget* owner)
{
    // Written as "inside" so that a text reading as NaN is refused too.
    if (!(milliamperes >= kBirchLowestMilliamperes && milliamperes <= kBirchHighestMilliamperes))
        return Refuse(owner, QStringLiteral("固定输出超出范围：0~22mA"));
    return milliamperes * kMicroamperesPerMilliampere;
}

// The code that drives the current through the device's own output calibration, read where
// the output points save it. An Aducm361 drives the output chosen in the channel choice
// through that output's calibration; without a choice (one output) it is output 1's, whose
// 4 mA value a single-output Aducm361 keeps apart.
std::optional<double> AsMapleOutputCode(CCommManager& manager, double milliamperes, int channel, QWidget* owner)
{
    const SMapleZorvBlock& maple = ConfigData().currentModel.SMapleZorv;
    const bool aducm = maple.solutionMCU == QLatin1String("Aducm361");
    const MapleOutputStore points = aducm && channel == kMapleSecondChannel ? MapleOutputStore::SecondOutput()
                                                                             : MapleOutputStore::FirstOutput();
    int stored4mA = 0;
    int stored20mA = 0;
    if (!manager.ReadRegularParam(points.at4mA, kReadWord, stored4mA)
        || !manager.ReadRegularParam(points.at20mA, kReadWord, stored20mA))
        return std::nullopt;
    // Written as "inside" so that a text reading as NaN is refused too.
    if (!(milliamperes >= kMapleLowestMilliamperes && milliamperes <= kMapleHighestMilliamperes))
        return Refuse(owner, QStringLiteral("固定输出超出范围：3~22mA"));
    // Equal values leave no span to scale by: the output has not been calibrated. A 20 mA
    // value below the 4 mA one is no calibration either; it would turn the scale round.
    if (stored20mA == stored4mA)
        return Refuse(owner, Tr("The stored 4mA and 20mA output values are equal, please calibrate the output first",
                                "输出4mA与20mA标定值相同，请先标定输出"));
    if (stored20mA < stored4mA)
        return Refuse(owner, Tr("The stored 20mA output value is below the 4mA value, please calibrate the output first",
                                "输出20mA标定值小于4mA标定值，请先标定输出"));
    const OutputCodes& codes = maple.isLoopPower == QLatin1String("Looppower") ? kLoopPoweredOutputCodes : kOutputCodes;
    const double code = codes.span / (stored20mA - stored4mA) * (milliamperes * kMicroamperesPerMilliampere - stored4mA)
                        + codes.at4mA;
    qCInfo(lcCalibration) << "fixed output" << milliamperes << "mA from" << stored4mA << stored20mA << "= code" << code;
    // The device word would wrap round to a different current.
    if (!(code >= 0 && code < kCodeLimit))
        return Refuse(owner, Tr("The output code of this current is beyond 0~65535, please check the output calibration",
                                "该电流的输出码值超出0~65535，请检查输出标定"));
    return code;
}

QStringList MapleChannels()
{
    const QString& layout = ConfigData().currentModel.SMapleZorv.numOfCH;
    if (layout == QLatin1String("1In2Out") || layout == QLatin1String("2In2Out"))
        return {QStringLiteral("CH1"), QStringLiteral("CH2")};
    return {};
}

} // namespace

bool FixedOutputCommands::Drive(CCommManager& manager, double milliamperes, int channel, QWidget* owner) const
{
    const std::optional<double> value = scaling(manager, milliamperes, channel, owner);
    if (!value)
        return false;
    if (protocol == Protocol::Cedar)
        return manager.WriteCedarFloat(address, driveCommand, static_cast<float>(*value));
    return manager.WriteRegularParam(address, driveCommand, DeviceWordFromScaled(*value));
}

bool FixedOutputCommands::Exit(CCommManager& manager) const
{
    if (protocol == Protocol::Cedar)
        return manager.WriteCedarByte(address, exitCommand, 0);
    return manager.WriteRegularParam(address, exitCommand, 0);
}

FixedOutputCommands FixedOutputCommands::Cedar()
{
    return {Protocol::Cedar, 0, CedarCommand::kFixedOutput, CedarCommand::kEndFixedOutput, &AsMilliamperes, {}};
}

FixedOutputCommands FixedOutputCommands::Maple()
{
    return {Protocol::Regular, kMapleAddress, kMapleDriveCodeCommand, kEndCommand, &AsMapleOutputCode, MapleChannels()};
}

FixedOutputCommands FixedOutputCommands::Birch()
{
    return {Protocol::Regular, kBirchAddress, kBirchFixedOutputCommand, kEndCommand, &AsBirchMicroamperes, {}};
}
