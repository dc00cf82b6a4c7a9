/*
 * Builds the communication tests' line: a pseudo-terminal linked as port 3 inside a temporary port
 * folder that TESSEL_PORT_DIR points at, with English factory texts and a manager owned by a
 * widget. Answer puts a scripted device on that line, and Simulate links a simulated device's line
 * at the same port instead. TearDown destroys the device before it closes the port, then clears
 * the globals SetUp set, so no state passes to the next test.
 */
#include "LinkFixture.h"

#include "CConfigXmlData.h"
#include "Language.h"

#include <QEventLoop>
#include <QTimer>

LinkFixture::LinkFixture(ReplyTiming timing) : manager(timing) {}

void LinkFixture::SetUp()
{
    ASSERT_TRUE(portFolder.isValid());
    ASSERT_TRUE(line.IsOpen()) << qPrintable(line.ErrorString());
    qputenv("TESSEL_PORT_DIR", portFolder.path().toLocal8Bit());
    ASSERT_TRUE(line.LinkAsPort(portFolder.path(), kPort)) << qPrintable(line.ErrorString());
    g_strLanguage = QStringLiteral("English");
    g_strRelease = QStringLiteral("Factory");
    manager.SetOwner(&owner);
}

void LinkFixture::TearDown()
{
    // Resetting the device joins its reader thread before the port it talks to is closed.
    device.reset();
    manager.ClosePort();
    simulated.reset();
    g_strLanguage.clear();
    g_strRelease.clear();
    ConfigData().currentModel = ModelVersionRecord{};
    qunsetenv("TESSEL_PORT_DIR");
}

void LinkFixture::Answer(int requestSize, ScriptedDevice::Script script)
{
    device = std::make_unique<ScriptedDevice>(line, requestSize, std::move(script));
}

SimulatedLine& LinkFixture::Simulate(std::unique_ptr<DevicePersonality> personality, LineTiming timing)
{
    simulated = std::make_unique<SimulatedLine>(std::make_unique<DeviceEngine>(std::move(personality)), timing);
    EXPECT_TRUE(simulated->LinkAsPort(portFolder.path(), kPort)) << qPrintable(simulated->ErrorString());
    return *simulated;
}

void LinkFixture::SetFault(const FaultSettings& fault)
{
    QString error;
    // WithEngine runs the lambda on the simulated line's engine, so Simulate must have been called
    // first; a refused fault fills error, which is printed with the failure.
    EXPECT_TRUE(simulated->WithEngine([&](DeviceEngine& engine) { return engine.SetFault(fault, &error); }))
        << qPrintable(error);
}

bool LinkFixture::OpenPort()
{
    return manager.OpenPort(kPort, QStringLiteral("COM3"), 9600, QStringLiteral("N"), 8, 1);
}

void LinkFixture::Pump(int ms)
{
    QEventLoop loop;
    // The single-shot timer quits the local loop, so events queued meanwhile run for about ms
    // milliseconds.
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

ScriptedDevice::Script AnswerWith(const QByteArray& reply)
{
    return [reply](const QByteArray&) { return ScriptedDevice::Reply{{{0, reply}}}; };
}

ScriptedDevice::Script Silence()
{
    return [](const QByteArray&) { return ScriptedDevice::Reply{}; };
}
