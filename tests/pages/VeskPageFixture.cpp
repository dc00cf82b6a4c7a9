/*
 * Runs Vesk devices on top of the Cedar page fixture. SetUp replaces the program's pause handler
 * with one that records each pause and the count of requests received so far, and TearDown
 * restores the previous handler. StartDevice picks a variant, writes its Vesk type into the
 * current model, and builds a Modbus device at the variant's slave address. It then opens the port
 * with even parity. Received and ClosingsAt read the family's request log through the line's
 * engine.
 */
#include "VeskPageFixture.h"

#include "CConfigXmlData.h"
#include "DeviceEngine.h"
#include "ModbusPersonality.h"
#include "TestPaths.h"
#include "VeskFamily.h"

#include <QDir>

namespace {

constexpr int kPort = 3;

struct DeviceSetting {
    const char* veskType;
    uint8_t slave;
    std::unique_ptr<VeskFamily> (*make)();
};

DeviceSetting VeskSettingOf(VeskPageFixture::Device device)
{
    using R = VeskFamily::RelayVariant;
    // Each enumerator is listed, and Relay breaks out to the general relay after the switch, so a
    // value outside the enum also gets the general relay.
    switch (device) {
    case VeskPageFixture::Device::GornRelay:
        return {"Gorn", VeskFamily::kRelaySlave, [] { return VeskFamily::Relay(R::Gorn); }};
    case VeskPageFixture::Device::KestraRelay:
        return {"Kestra", VeskFamily::kRelaySlave, [] { return VeskFamily::Relay(R::Kestra); }};
    case VeskPageFixture::Device::Converter:
        return {"VMA", VeskFamily::kConverterSlave, [] { return VeskFamily::Converter(); }};
    case VeskPageFixture::Device::Relay:
        break;
    }
    return {"TMR", VeskFamily::kRelaySlave, [] { return VeskFamily::Relay(R::General); }};
}

} // namespace

void VeskPageFixture::SetUp()
{
    CedarPageFixture::SetUp();
    // The previous handler is kept for TearDown. Received is empty while no line exists, so a
    // pause before StartDevice records 0 requests.
    m_previousPause = SetPauseHandler([this](int ms) { pauses.append({ms, Received().size()}); });
}

void VeskPageFixture::TearDown()
{
    SetPauseHandler(m_previousPause);
    CedarPageFixture::TearDown();
}

uint8_t VeskPageFixture::UseModelOf(Device device)
{
    const DeviceSetting setting = VeskSettingOf(device);
    // Only the current model changes; the loaded catalogue keeps its own entries.
    ConfigData().currentModel.SModbusVeskType = QString::fromUtf8(setting.veskType);
    ConfigData().currentModel.seiralPortType = QStringLiteral("COMforModbusVesk");
    return setting.slave;
}

void VeskPageFixture::StartDevice(Device device)
{
    const DeviceSetting setting = VeskSettingOf(device);
    // The model is set before the device is built, so pages made afterwards see this device's Vesk
    // type.
    UseModelOf(device);
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<ModbusPersonality>(setting.slave));
    engine->SetFamily(setting.make());
    line = std::make_unique<SimulatedLine>(std::move(engine), LineTiming(9600, false, 0));
    ASSERT_TRUE(line->IsOpen()) << qPrintable(line->ErrorString());
    ASSERT_TRUE(line->LinkAsPort(portFolder.path(), kPort)) << qPrintable(line->ErrorString());
    // "E" is even parity, where the Maple fixture opens with "N".
    ASSERT_TRUE(manager.OpenPort(kPort, QStringLiteral("COM3"), 9600, QStringLiteral("E"), 8, 1));
}

QStringList VeskPageFixture::Received()
{
    if (!line)
        return {};
    return line->WithEngine([](DeviceEngine& engine) {
        QStringList received;
        for (const DeviceFields& request : static_cast<VeskFamily*>(engine.Family())->Received())
            received << QStringLiteral("%1@%2:%3").arg(request.command).arg(request.address).arg(request.data);
        return received;
    });
}

std::vector<std::size_t> VeskPageFixture::ClosingsAt()
{
    // Unlike Received, this does not check for a missing line.
    return line->WithEngine([](DeviceEngine& engine) { return static_cast<VeskFamily*>(engine.Family())->ClosingsAt(); });
}

void VeskPageFixture::SavePicture(QWidget& page, const char* name)
{
    const QString folder = BinaryDir() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    // Every picture is taken at the same fixed size.
    page.resize(560, 300);
    EXPECT_TRUE(page.grab().save(folder + QLatin1Char('/') + QString::fromLatin1(name))) << name;
}
