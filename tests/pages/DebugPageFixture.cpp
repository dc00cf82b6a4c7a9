/*
 * Runs debug-page tests on a device plugged in per test. SetUp makes the demo installation the
 * configuration and sets Chinese texts and the factory release, but puts no device on the line.
 * PlugFamily or PlugDeclared has to come before the memory and address helpers, which use line
 * directly. Plug chooses the personality by protocol, wraps the family in a WatchedFamily that
 * records each request's address and can stay silent at one address, then links the line as COM3
 * and opens the manager's port. RowValues and RowNames read a page's rows in object order.
 */
#include "DebugPageFixture.h"

#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CMyDebugGetParaDlgST.h"
#include "CedarFamily.h"
#include "CedarPersonality.h"
#include "DeclaredFamily.h"
#include "DemoInstallation.h"
#include "DeviceEngine.h"
#include "Language.h"
#include "LarchFamily.h"
#include "MapleFamily.h"
#include "RegularPersonality.h"

#include <QLineEdit>

#include <bit>

namespace {

// Answers as soon as the request is in: the pages, not the line, are under test.
constexpr ReplyTiming kQuickReplies{10, 300};

} // namespace

DeviceAnswer WatchedFamily::Handle(const DeviceFields& request, RegisterMemory& memory)
{
    // The address is recorded before the silence check, so silenced requests are listed too.
    addresses.append(request.address);
    if (silentAt == request.address)
        return DeviceAnswer::Silent();
    return m_inner->Handle(request, memory);
}

// The manager is built with kQuickReplies.
DebugPageFixture::DebugPageFixture() : manager(kQuickReplies) {}

DebugPageFixture::~DebugPageFixture() = default;

void DebugPageFixture::SetUp()
{
    ASSERT_TRUE(portFolder.isValid());
    // Replaces the whole configuration; TearDown resets it to an empty CConfigXmlData.
    ConfigData() = DemoInstallation();
    // Unlike the other page fixtures, texts here are Chinese by default.
    g_strLanguage = QStringLiteral("Chinese");
    g_strRelease = QStringLiteral("Factory");
    qputenv("TESSEL_PORT_DIR", portFolder.path().toLocal8Bit());
    manager.SetOwner(&mainWindow);
}

void DebugPageFixture::TearDown()
{
    manager.ClosePort();
    // The line is dropped only after the port on it is closed.
    line.reset();
    qunsetenv("TESSEL_PORT_DIR");
    g_strLanguage.clear();
    g_strRelease.clear();
    ConfigData() = CConfigXmlData();
}

void DebugPageFixture::PlugFamily(const char* name)
{
    const QString family = QString::fromLatin1(name);
    // Names must match exactly in lower case; cedar and larch both run on the Cedar protocol.
    if (family == QLatin1String("maple"))
        Plug(Protocol::Regular, std::make_unique<MapleFamily>());
    else if (family == QLatin1String("cedar"))
        Plug(Protocol::Cedar, std::make_unique<CedarFamily>());
    else if (family == QLatin1String("larch"))
        Plug(Protocol::Cedar, std::make_unique<LarchFamily>());
    else
        FAIL() << "no simulator family " << name;
}

void DebugPageFixture::PlugDeclared(const FamilyDeclaration& declaration)
{
    Plug(Protocol::Regular, std::make_unique<DeclaredFamily>(declaration));
}

void DebugPageFixture::Plug(Protocol protocol, std::unique_ptr<DeviceFamily> family)
{
    std::unique_ptr<DevicePersonality> personality;
    // Any protocol other than Regular gets the Cedar personality.
    if (protocol == Protocol::Regular)
        personality = std::make_unique<RegularPersonality>();
    else
        personality = std::make_unique<CedarPersonality>();
    auto engine = std::make_unique<DeviceEngine>(std::move(personality));
    // Every family is wrapped, which Watched, TakeAddresses and SilenceAt rely on.
    engine->SetFamily(std::make_unique<WatchedFamily>(std::move(family)));
    // Replaces any earlier line; the port is opened on the new one below.
    line = std::make_unique<SimulatedLine>(std::move(engine), LineTiming(19200, false, 0));
    ASSERT_TRUE(line->IsOpen()) << line->ErrorString().toStdString();
    ASSERT_TRUE(line->LinkAsPort(portFolder.path(), kPort)) << line->ErrorString().toStdString();
    ASSERT_TRUE(manager.OpenPort(kPort, QStringLiteral("COM3"), 19200, QStringLiteral("N"), 8, 1));
}

void DebugPageFixture::UseDemoModel(const QString& modelName)
{
    // A non-fatal failure, so the test continues with the model that was current before.
    if (!SelectLoadedModel(modelName))
        ADD_FAILURE() << "no demo model " << modelName.toStdString();
}

void DebugPageFixture::SetCell(uint16_t address, uint16_t value)
{
    line->WithEngine([=](DeviceEngine& engine) { engine.Memory().SetCell(address, value); });
}

void DebugPageFixture::SetCells(uint16_t address, int cells, uint32_t value)
{
    // The count is passed to Write as its byte count; SetFloat passes 4.
    line->WithEngine([=](DeviceEngine& engine) { engine.Memory().Write(address, cells, value); });
}

void DebugPageFixture::SetFloat(uint16_t address, float value)
{
    // Stores the float's bit pattern, e.g. 1.0f as 0x3F800000.
    SetCells(address, 4, std::bit_cast<uint32_t>(value));
}

WatchedFamily* DebugPageFixture::Watched(DeviceEngine& engine)
{
    // dynamic_cast gives null for a family that is not wrapped.
    return dynamic_cast<WatchedFamily*>(engine.Family());
}

QList<uint16_t> DebugPageFixture::TakeAddresses()
{
    return line->WithEngine([this](DeviceEngine& engine) {
        QList<uint16_t> addresses;
        // The swap empties the list, so the next call returns only newer addresses.
        addresses.swap(Watched(engine)->addresses);
        return addresses;
    });
}

void DebugPageFixture::SilenceAt(uint16_t address)
{
    line->WithEngine([=, this](DeviceEngine& engine) { Watched(engine)->silentAt = address; });
}

QStringList RowValues(const CMyDebugGetParaDlgST& page)
{
    QStringList values;
    for (const CConfigObjProcess* object : page.pageInfo.objects)
        values << (object->editCtrl ? object->editCtrl->text() : QStringLiteral("<no box>"));
    return values;
}

QStringList RowNames(const CMyDebugGetParaDlgST& page)
{
    QStringList names;
    // Names are the Chinese ones, whatever the text language.
    for (const CConfigObjProcess* object : page.pageInfo.objects)
        names << object->nameChinese;
    return names;
}
