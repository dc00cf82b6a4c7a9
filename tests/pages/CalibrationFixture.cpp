/*
 * Runs calibration tests against a simulated Cedar transmitter whose family is wrapped in a
 * RecordingFamily, so every request the device receives is kept for the test to check. SetUp links
 * the line as COM3 in a temporary port folder, puts that folder in TESSEL_PORT_DIR, makes a Cedar
 * RTD model current and only then opens the manager's port; TearDown closes the port before
 * clearing the globals and the model. RecordingFamily can leave one (command, address) request
 * unanswered or answer writes to one address with a wrong echo. The free helpers build requests in
 * the form that TakeRequests returns, so tests can compare the two lists directly.
 */
#include "CalibrationFixture.h"

#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CMySettingDlgST.h"
#include "CSetObjProcess.h"
#include "CedarFamily.h"
#include "CedarPersonality.h"
#include "Language.h"

#include <bit>
#include <ostream>

void RecordingFamily::InitialiseMemory(RegisterMemory& memory)
{
    // Without an inner family the register memory is left as the engine made it.
    if (m_inner)
        m_inner->InitialiseMemory(memory);
}

DeviceAnswer RecordingFamily::Handle(const DeviceFields& request, RegisterMemory& memory)
{
    // The request is kept before any decision is made, so silenced and refused requests still show
    // up in TakeRequests.
    requests.append(request);
    // An unset optional never equals a pair, so by default every request gets an answer.
    if (unansweredRequest == std::pair(request.command, request.address))
        return DeviceAnswer::Silent();
    // These write commands are the ones that ByteWrite (11), WordWrite (21) and FloatWrite (31)
    // produce.
    const bool isWrite = request.command == 11 || request.command == 21 || request.command == 31;
    // Only writes are refused; reads of the refused address still reach the inner family.
    if (isWrite && refusedAddress == request.address) {
        DeviceFields wrongEcho = request;
        // Flipping the lowest bit makes the echo differ from the request, e.g. data 0x2A000000
        // comes back as 0x2A000001.
        wrongEcho.data ^= 1;
        return DeviceAnswer::Reply(wrongEcho);
    }
    return m_inner ? m_inner->Handle(request, memory) : DeviceAnswer::Generic();
}

// The line starts with the Cedar personality's default family; SetUp replaces it with a recording
// one.
CalibrationFixture::CalibrationFixture()
    : line(std::make_unique<DeviceEngine>(std::make_unique<CedarPersonality>()), LineTiming(19200, false))
{
}

void CalibrationFixture::SetUp()
{
    ASSERT_TRUE(portFolder.isValid());
    ASSERT_TRUE(line.IsOpen()) << qPrintable(line.ErrorString());
    ASSERT_TRUE(line.LinkAsPort(portFolder.path(), kPort)) << qPrintable(line.ErrorString());
    line.WithEngine([](DeviceEngine& engine) {
        // A new recorder per test, so the request list and the refused and unanswered settings
        // always start empty.
        engine.SetFamily(std::make_unique<RecordingFamily>(std::make_unique<CedarFamily>()));
    });
    // The folder is published before OpenPort below, which opens COM3 by name.
    qputenv("TESSEL_PORT_DIR", portFolder.path().toLocal8Bit());
    g_strLanguage = QStringLiteral("English");
    g_strRelease = QStringLiteral("Factory");
    // Tests that need another input type call UseModel again; this gives them an RTD model until
    // they do.
    UseModel(QStringLiteral("RTD"));
    manager.SetOwner(&mainWindow);
    // The port settings match the line's 19200 baud timing set in the constructor.
    ASSERT_TRUE(manager.OpenPort(kPort, QStringLiteral("COM3"), 19200, QStringLiteral("N"), 8, 1));
}

void CalibrationFixture::TearDown()
{
    manager.ClosePort();
    g_strLanguage.clear();
    g_strRelease.clear();
    // The model is reset so that the next test cannot see this one's current model.
    ConfigData().currentModel = ModelVersionRecord{};
    qunsetenv("TESSEL_PORT_DIR");
}

ModelVersionRecord CalibrationFixture::CedarModel(const QString& inputType)
{
    ModelVersionRecord model;
    model.typeDlgSetCalibrate = QStringLiteral("SetCalibrate_Cedar");
    model.seiralPortType = QStringLiteral("COMforCedar");
    SCedarBlock& cedar = model.SCedar;
    cedar.inputType = inputType;
    cedar.CaliLimitMVMax = 105;
    cedar.CaliLimitMVMin = 95;
    cedar.CaliLimitRtdMax = 315;
    cedar.CaliLimitRtdMin = 285;
    cedar.CaliLimit4mAMax = 4.2;
    cedar.CaliLimit4mAMin = 3.8;
    cedar.CaliLimit20mAMax = 21;
    cedar.CaliLimit20mAMin = 19;
    cedar.CaliLimitVcc12VMax = 13;
    cedar.CaliLimitVcc12VMin = 11;
    cedar.CaliLimitVcc3VMax = 3.5;
    cedar.CaliLimitVcc3VMin = 3.1;
    cedar.PasswordAA = 165;
    cedar.Password55 = 90;
    return model;
}

void CalibrationFixture::UseModel(const QString& inputType)
{
    ConfigData().currentModel = CedarModel(inputType);
}

void CalibrationFixture::Control(const QString& command)
{
    // EXPECT rather than ASSERT, so the test goes on after a refused command; the message shows
    // the command and the simulator's answer.
    const QString answer = control.Execute(command);
    EXPECT_TRUE(answer.startsWith(QStringLiteral("ok"))) << qPrintable(command) << " -> " << qPrintable(answer);
}

QList<DeviceFields> CalibrationFixture::TakeRequests()
{
    // The swap empties the recorder's list, so the next call returns only newer requests; an
    // unwrapped family gives an empty list.
    return line.WithEngine([](DeviceEngine& engine) {
        auto* recorder = dynamic_cast<RecordingFamily*>(engine.Family());
        QList<DeviceFields> requests;
        if (recorder)
            requests.swap(recorder->requests);
        // A read carries whatever data the request before it had; only what it reads counts.
        for (DeviceFields& request : requests) {
            // Zeroing the data lets an expected read be written as Request(command, address) with
            // its default data 0.
            if (IsRead(request))
                request.data = 0;
        }
        return requests;
    });
}

void CalibrationFixture::RefuseWritesTo(uint16_t address)
{
    // A later call replaces the refused address; only one address can be refused at a time.
    line.WithEngine([address](DeviceEngine& engine) {
        if (auto* recorder = dynamic_cast<RecordingFamily*>(engine.Family()))
            recorder->refusedAddress = address;
    });
}

uint32_t CalibrationFixture::DeviceValue(uint16_t address, int bytes)
{
    // Reads the engine's memory directly, so this read is not recorded as a request.
    return line.WithEngine([&](DeviceEngine& engine) { return engine.Memory().Read(address, bytes); });
}

float CalibrationFixture::DeviceFloat(uint16_t address)
{
    // The four bytes are taken as float bits, e.g. 0x3F800000 gives 1.0f.
    return std::bit_cast<float>(DeviceValue(address, 4));
}

QStringList PageKeys(const CMySettingDlgST& page)
{
    QStringList keys;
    for (const CSetObjProcess* point : page.pointsInfo.points)
        keys << point->keyName;
    for (const CConfigObjProcess* variable : page.variablesInfo.variables)
        keys << variable->keyName;
    return keys;
}

bool IsRead(const DeviceFields& request)
{
    return request.command == 12 || request.command == 22 || request.command == 32;
}

DeviceFields Request(uint8_t command, uint16_t address, uint32_t data)
{
    return {command, address, data};
}

DeviceFields FloatRequest(uint8_t command, uint16_t address, float value)
{
    return {command, address, std::bit_cast<uint32_t>(value)};
}

DeviceFields FloatWrite(uint16_t address, float value)
{
    return FloatRequest(31, address, value);
}

DeviceFields ByteWrite(uint16_t address, uint8_t value)
{
    // The byte goes in the top 8 bits of the data: ByteWrite(5, 0x2A) gives {11, 5, 0x2A000000}.
    return {11, address, uint32_t(value) << 24};
}

DeviceFields WordWrite(uint16_t address, uint16_t value)
{
    // The word goes in the top 16 bits: WordWrite(5, 0x1234) gives {21, 5, 0x12340000}.
    return {21, address, uint32_t(value) << 16};
}

DeviceFields Commit()
{
    // The commit request carries address 0 and data 0.
    return {91, 0, 0};
}

// googletest uses this in failure messages, printing e.g. {command 11, address 5, data
// 0x2a000000}.
void PrintTo(const DeviceFields& fields, std::ostream* out)
{
    *out << "{command " << int(fields.command) << ", address " << fields.address << ", data 0x" << std::hex
         << fields.data << std::dec << "}";
}
