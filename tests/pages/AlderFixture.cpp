/*
 * Prepares page tests for Alder calibration pages against a simulated device behind a serial line.
 * SetUp builds a DeviceEngine with the Regular personality and an AlderFamily wrapped in a
 * RecordingFamily, links the line as port kPort in a temporary folder, and opens it as COM3 at
 * 9600 baud, no parity, 8 data bits, 1 stop bit. Helpers reach device memory and the family only
 * inside the line's WithEngine. TakeRecordedRequests drains what the family recorded. SetUp sets
 * the language, release and current model; TearDown closes the port before dropping the line and
 * resets them.
 */
#include "AlderFixture.h"

#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CMyDlgST.h"
#include "DeviceEngine.h"
#include "Language.h"
#include "RegularPersonality.h"

#include <QLineEdit>

#include <algorithm>

namespace {

// Answers as soon as the request is in: the page logic, not the line, is under test.
constexpr ReplyTiming kQuickReplies{10, 300};

// The read command; TakeRecordedRequests drops requests with it unless reads are asked for.
constexpr uint8_t kRegularRead = 2;
// The plain read and the converter-code readings of the Alder and Birch calibration pages.
constexpr uint8_t kReadingCommands[] = {kRegularRead, 4, 5};

} // namespace

AlderFixture::AlderFixture() : manager(kQuickReplies) {}

AlderFixture::~AlderFixture() = default;

void AlderFixture::SetUp()
{
    ASSERT_TRUE(portFolder.isValid());
    g_strLanguage = QStringLiteral("English");
    g_strRelease = QStringLiteral("Factory");
    // Both types of the current model are set to the same value before any page reads it.
    UseModel("通用", "通用");

    auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
    auto family = std::make_unique<AlderFamily>();
    // Kept as a raw pointer before ownership moves into the recording wrapper and the engine; the
    // line keeps it alive until TearDown resets the line.
    m_family = family.get();
    engine->SetFamily(std::make_unique<RecordingFamily>(std::move(family)));
    line = std::make_unique<SimulatedLine>(std::move(engine), LineTiming(9600, false, 0));
    ASSERT_TRUE(line->IsOpen()) << line->ErrorString().toStdString();
    ASSERT_TRUE(line->LinkAsPort(portFolder.path(), kPort)) << line->ErrorString().toStdString();
    // Set before OpenPort, so the manager finds the linked port in the temporary folder.
    qputenv("TESSEL_PORT_DIR", portFolder.path().toLocal8Bit());
    manager.SetOwner(&mainWindow);
    ASSERT_TRUE(manager.OpenPort(kPort, QStringLiteral("COM3"), 9600, QStringLiteral("N"), 8, 1));
}

void AlderFixture::TearDown()
{
    // The port is closed before the line behind it is destroyed.
    manager.ClosePort();
    line.reset();
    qunsetenv("TESSEL_PORT_DIR");
    g_strLanguage.clear();
    g_strRelease.clear();
    // Restores an empty configuration, so the model chosen in one test does not reach the next.
    ConfigData() = CConfigXmlData();
}

void AlderFixture::UseModel(const char* inputType, const char* outputType)
{
    ModelVersionRecord model;
    model.SAlder.inputType = QString::fromUtf8(inputType);
    model.SAlder.outputType = QString::fromUtf8(outputType);
    ConfigData().currentModel = model;
}

void AlderFixture::SetDeviceTypes(uint8_t input, uint8_t output)
{
    // The type codes go in the high byte of the word: input 3 becomes 0x0300.
    SetCell(AlderFamily::kInputType, input << 8);
    SetCell(AlderFamily::kOutputType, output << 8);
}

uint16_t AlderFixture::Cell(uint16_t address)
{
    return line->WithEngine([address](DeviceEngine& engine) { return static_cast<uint16_t>(engine.Memory().Cell(address)); });
}

void AlderFixture::SetCell(uint16_t address, uint16_t value)
{
    line->WithEngine([=](DeviceEngine& engine) { engine.Memory().SetCell(address, value); });
}

void AlderFixture::SetLive(const char16_t* name, uint16_t word)
{
    // Fails the test when the family refuses to set the named live value.
    ASSERT_TRUE(line->WithEngine([&](DeviceEngine& engine) { return Family(engine).SetLiveValue(name, word); }));
}

QList<DeviceFields> AlderFixture::TakeWrites()
{
    return TakeRecordedRequests(*line, false);
}

uint16_t AlderFixture::DrivenCode()
{
    return line->WithEngine([this](DeviceEngine& engine) { return Family(engine).DrivenCode(); });
}

int AlderFixture::EndCommands()
{
    return line->WithEngine([this](DeviceEngine& engine) { return Family(engine).EndCommands(); });
}

AlderFamily& AlderFixture::Family(DeviceEngine&)
{
    return *m_family;  // reached only inside WithEngine, on the line's terms
}

void AlderFixture::Attach(CMyDlgST& page)
{
    PageInfo info;
    page.GetPageInfo(info);
    page.SetPageInfo(info, &tree, &progress);
}

CConfigObjProcess& AlderFixture::Param(CMyDlgST& page, const char* key)
{
    for (CConfigObjProcess* object : std::as_const(page.pageInfo.objects)) {
        if (object->keyName == QLatin1String(key))
            return *object;
    }
    // An unknown key records a failure but returns a shared default object, so the caller can go
    // on without a null reference.
    ADD_FAILURE() << "no parameter " << key;
    static CConfigObjProcess none;
    return none;
}

void AlderFixture::Type(CMyDlgST& page, const char* key, const char* text)
{
    CConfigObjProcess& object = Param(page, key);
    // Stops this helper when the parameter has no edit control, before setText would be called on
    // null.
    ASSERT_NE(object.editCtrl, nullptr) << key;
    object.editCtrl->setText(QString::fromUtf8(text));
}

DeviceFields RegularWrite(uint16_t address, uint16_t data, uint8_t command)
{
    return {command, address, data};
}

QList<DeviceFields> TakeRecordedRequests(SimulatedLine& line, bool withReads)
{
    QList<DeviceFields> requests = line.WithEngine([](DeviceEngine& engine) {
        // Empties the recording while taking it, so each call returns only the requests since the
        // previous call; the family must be the RecordingFamily SetUp installs.
        return std::exchange(static_cast<RecordingFamily*>(engine.Family())->requests, {});
    });
    if (!withReads)
        requests.removeIf([](const DeviceFields& request) { return request.command == kRegularRead; });
    // A reading command carries the data bytes the request before it left; only its
    // address counts.
    for (DeviceFields& request : requests) {
        // Zeroing the data lets tests compare reading requests by command and address alone.
        if (std::ranges::find(kReadingCommands, request.command) != std::end(kReadingCommands))
            request.data = 0;
    }
    return requests;
}
