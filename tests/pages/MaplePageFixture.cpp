/*
 * Builds the world of a Maple page test. SetUp copies the demo configuration into the program's
 * global data, sets the English and factory globals, puts a simulated Regular-protocol device on a
 * line linked as a port in a temporary folder, and opens the manager on it; TearDown undoes these
 * in reverse order. Memory and counter helpers reach the device only through the line's engine
 * callback. Page helpers find parameter objects by key. MakeFamily is virtual, so a derived
 * fixture puts its own family's device on the same line.
 */
#include "MaplePageFixture.h"

#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CMyDlgST.h"
#include "DemoInstallation.h"
#include "DeviceEngine.h"
#include "Language.h"
#include "RegularPersonality.h"

#include <QLineEdit>

namespace {

// Answers as soon as the request is in: the page logic, not the line, is under test.
constexpr ReplyTiming kQuickReplies{10, 300};

} // namespace

MaplePageFixture::MaplePageFixture() : manager(kQuickReplies) {}

MaplePageFixture::~MaplePageFixture() = default;

void MaplePageFixture::SetUp()
{
    // The line links its port inside this folder, so the folder must exist first.
    ASSERT_TRUE(portFolder.isValid());
    ConfigData() = DemoInstallation();
    g_strLanguage = QStringLiteral("English");
    g_strRelease = QStringLiteral("Factory");

    // The family is made here rather than in the constructor, because a virtual call from a
    // constructor would reach only this class's MakeFamily and never a derived fixture's override.
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
    engine->SetFamily(MakeFamily());
    line = std::make_unique<SimulatedLine>(std::move(engine), LineTiming(9600, false, 0));
    ASSERT_TRUE(line->IsOpen()) << line->ErrorString().toStdString();
    ASSERT_TRUE(line->LinkAsPort(portFolder.path(), kPort)) << line->ErrorString().toStdString();
    // This is set before the port is opened below, and it points at the folder where the line just
    // linked COM3.
    qputenv("TESSEL_PORT_DIR", portFolder.path().toLocal8Bit());
    ASSERT_TRUE(manager.OpenPort(kPort, QStringLiteral("COM3"), 9600, QStringLiteral("N"), 8, 1));
}

void MaplePageFixture::TearDown()
{
    // The port closes before the line it talks to is destroyed. The globals are then emptied so
    // the next test starts from blank data.
    manager.ClosePort();
    line.reset();
    qunsetenv("TESSEL_PORT_DIR");
    g_strLanguage.clear();
    g_strRelease.clear();
    ConfigData() = CConfigXmlData();
}

void MaplePageFixture::UseModel(const QString& modelName)
{
    if (!SelectLoadedModel(modelName))
        ADD_FAILURE() << "no demo model " << modelName.toStdString();
}

uint16_t MaplePageFixture::Cell(uint16_t address)
{
    return line->WithEngine([address](DeviceEngine& engine) { return static_cast<uint16_t>(engine.Memory().Cell(address)); });
}

void MaplePageFixture::SetCell(uint16_t address, uint16_t value)
{
    line->WithEngine([=](DeviceEngine& engine) { engine.Memory().SetCell(address, value); });
}

std::map<uint16_t, uint16_t> MaplePageFixture::Cells()
{
    return line->WithEngine([](DeviceEngine& engine) { return engine.Memory().Cells(); });
}

int MaplePageFixture::ClosingCommands()
{
    // The cast takes the family to be a MapleFamily, so a derived fixture whose MakeFamily returns
    // another type cannot use this or TableDownloads.
    return line->WithEngine([](DeviceEngine& engine) { return static_cast<MapleFamily*>(engine.Family())->ClosingCommands(); });
}

int MaplePageFixture::TableDownloads()
{
    return line->WithEngine([](DeviceEngine& engine) { return static_cast<MapleFamily*>(engine.Family())->TableDownloads(); });
}

void MaplePageFixture::Attach(CMyDlgST& page)
{
    PageInfo info;
    // The page's own info goes back into it together with the fixture's tree and progress bar.
    page.GetPageInfo(info);
    page.SetPageInfo(info, &tree, &progress);
}

CConfigObjProcess& MaplePageFixture::Param(CMyDlgST& page, const QString& key)
{
    // This is a linear search by key. With no match it records a non-fatal failure and returns one
    // default object shared by every such call, so the test keeps running.
    for (CConfigObjProcess* object : std::as_const(page.pageInfo.objects)) {
        if (object->keyName == key)
            return *object;
    }
    ADD_FAILURE() << "no parameter " << key.toStdString();
    static CConfigObjProcess none;
    return none;
}

QStringList MaplePageFixture::Keys(const CMyDlgST& page)
{
    QStringList keys;
    for (const CConfigObjProcess* object : page.pageInfo.objects)
        keys << object->keyName;
    return keys;
}

void MaplePageFixture::Type(CMyDlgST& page, const QString& key, const QString& text)
{
    CConfigObjProcess& object = Param(page, key);
    // An ASSERT in a void helper ends only this helper, not the calling test.
    ASSERT_NE(object.editCtrl, nullptr) << key.toStdString();
    object.editCtrl->setText(text);
}
