/*
 * Runs page tests against a simulated Cedar-protocol device of the Cedar, Larch or Rowan family.
 * SetUp loads the demo configuration set and creates the tree and progress bar, but no device.
 * Start has to run before a page is made: it drops any earlier line and port, makes the family's
 * demo model current, builds a RecordingCedarPersonality from that model's password bytes and a
 * release mode, links the line as COM3 and opens the manager's port. Attach hands a page the tree
 * and progress bar as the workspace does. The remaining helpers reach the device through the
 * line's engine to read or set its memory, its pending map and the raw requests it accepted.
 */
#include "CedarPageFixture.h"

#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CMyDlgST.h"
#include "CMyProgressCtrl.h"
#include "ConfigSetLoader.h"
#include "DemoInstallation.h"
#include "DeviceEngine.h"
#include "Language.h"
#include "LarchFamily.h"
#include "RowanFamily.h"
#include "TestPaths.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeWidget>

namespace {

constexpr int kPort = 3;

// Gives FamilySetting a plain function pointer that builds a fresh family each time it is called.
template <class Family>
std::unique_ptr<DeviceFamily> Make()
{
    return std::make_unique<Family>();
}

} // namespace

// The family's demo model and its simulated device.
CedarPageFixture::FamilySetting CedarPageFixture::SettingOf(Family family)
{
    // Cedar falls through to the return after the switch, as does any value outside the enum.
    switch (family) {
    case Family::Larch:
        return {"LRC-U1", &Make<LarchFamily>};
    case Family::Rowan:
        return {"RWN-33", &Make<RowanFamily>};
    case Family::Cedar:
        break;
    }
    return {"CDR-R1", &Make<CedarFamily>};
}

QByteArray RecordingCedarPersonality::TakeRequest(QByteArray& received) const
{
    // The base class cuts a request out of the received bytes; an empty result means no complete
    // request yet, and nothing is recorded.
    QByteArray request = CedarPersonality::TakeRequest(received);
    if (!request.isEmpty())
        requests << request;
    return request;
}

void CedarPageFixture::SetUp()
{
    ASSERT_TRUE(portFolder.isValid());
    // Loads the demo configuration set from the folder that holds DemoConfigDir, so
    // SelectLoadedModel in Start can find the families' models. The test stops if Load returns a
    // value.
    ASSERT_FALSE(ConfigSetLoader(QFileInfo(DemoConfigDir()).path()).Load().has_value());
    g_strLanguage = QStringLiteral("English");
    qputenv("TESSEL_PORT_DIR", portFolder.path().toLocal8Bit());
    manager.SetOwner(&owner);
    // A fresh tree and progress bar for each test, shared by every page it attaches.
    tree = std::make_unique<QTreeWidget>();
    progress = std::make_unique<CMyProgressCtrl>();
}

void CedarPageFixture::TearDown()
{
    manager.ClosePort();
    // The line is dropped only after the port on it is closed.
    line.reset();
    g_strLanguage.clear();
    g_strRelease.clear();
    // The whole configuration is reset, because SetUp loaded the demo set into it.
    ConfigData() = CConfigXmlData{};
    qunsetenv("TESSEL_PORT_DIR");
}

void CedarPageFixture::Start(Family family, const QString& release, const QString& deviceRelease)
{
    // Start may run twice in a test; the old port and line go first so that the new device
    // replaces them.
    manager.ClosePort();
    line.reset();
    const FamilySetting setting = SettingOf(family);
    ASSERT_TRUE(SelectLoadedModel(QString::fromUtf8(setting.model)));
    g_strRelease = release;
    const SCedarBlock& cedar = ConfigData().currentModel.SCedar;
    // The device's release defaults to the program's. A name the personality does not recognise
    // gives User mode, e.g. Start(Family::Cedar, "Factory") gives a device in the mode named
    // "Factory".
    const ReleaseMode mode =
        CedarPersonality::ReleaseModeFromName(deviceRelease.isEmpty() ? release : deviceRelease).value_or(ReleaseMode::User);
    auto engine = std::make_unique<DeviceEngine>(
        std::make_unique<RecordingCedarPersonality>(mode, cedar.PasswordAA, cedar.Password55));
    engine->SetFamily(setting.make());
    line = std::make_unique<SimulatedLine>(std::move(engine), LineTiming(19200, false, 0));
    ASSERT_TRUE(line->IsOpen()) << qPrintable(line->ErrorString());
    ASSERT_TRUE(line->LinkAsPort(portFolder.path(), kPort)) << qPrintable(line->ErrorString());
    ASSERT_TRUE(manager.OpenPort(kPort, QStringLiteral("COM3"), 19200, QStringLiteral("N"), 8, 1));
}

void CedarPageFixture::Attach(CMyDlgST& page)
{
    PageInfo info;
    page.GetPageInfo(info);
    // The tree owns the page's item through its parent, and the page's parameter items hang below
    // it.
    info.pageTreeItem = new QTreeWidgetItem(tree.get(), {info.titleEnglish});
    for (CConfigObjProcess* object : std::as_const(info.objects)) {
        // Parameters named "voidHide" get no tree item.
        if (object->nameChinese != QLatin1String("voidHide"))
            object->treeItem = new QTreeWidgetItem(info.pageTreeItem, {object->DisplayName()});
    }
    page.SetPageInfo(info, tree.get(), progress.get());
}

CConfigObjProcess& CedarPageFixture::Param(CMyDlgST& page, const char* key)
{
    for (CConfigObjProcess* object : std::as_const(page.pageInfo.objects)) {
        if (object->keyName == QLatin1String(key))
            return *object;
    }
    // ADD_FAILURE does not stop the test, so the first parameter is returned to keep the caller
    // going.
    ADD_FAILURE() << "no parameter " << key;
    return *page.pageInfo.objects.first();
}

void CedarPageFixture::Enter(CMyDlgST& page, const char* key, const QString& text)
{
    CConfigObjProcess& object = Param(page, key);
    // Controls are tried in this order; a parameter with none takes the text straight into
    // valueText.
    if (object.editCtrl)
        object.editCtrl->setText(text);
    else if (object.comboCtrl)
        object.comboCtrl->setCurrentIndex(object.comboCtrl->findText(text));
    else if (object.dateCtrl)
        object.dateCtrl->setDate(QDate::fromString(text, QStringLiteral("yyyy-M-d")));
    else
        object.valueText = text;
}

void CedarPageFixture::Choose(CMyDlgST& page, const char* key, const QString& item)
{
    QComboBox* combo = Param(page, key).comboCtrl;
    const int index = combo->findText(item);
    // Inside a void function, ASSERT returns early when the item is missing, so the combo is left
    // unchanged.
    ASSERT_GE(index, 0) << qPrintable(item);
    combo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt sends only on user interaction, so it is
    // emitted here for the page's handlers to run.
    emit combo->activated(index);
}

void CedarPageFixture::ExpectShown(CMyDlgST& page, const QList<std::pair<const char*, const char*>>& expected)
{
    for (const auto& [key, text] : expected)
        EXPECT_EQ(Param(page, key).GetScreenText(), QString::fromUtf8(text)) << key;
}

QStringList CedarPageFixture::Items(CMyDlgST& page, const char* key)
{
    QComboBox* combo = Param(page, key).comboCtrl;
    QStringList items;
    // Items are returned in combo order.
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

uint32_t CedarPageFixture::Effective(uint16_t address, int bytes)
{
    // A direct memory read; it is not one of the requests that Requests returns.
    return line->WithEngine([&](DeviceEngine& engine) { return engine.Memory().Read(address, bytes); });
}

float CedarPageFixture::EffectiveFloat(uint16_t address)
{
    return std::bit_cast<float>(Effective(address, 4));
}

void CedarPageFixture::SetEffective(uint16_t address, int bytes, uint32_t value)
{
    // Writes straight into memory, bypassing the protocol, so no request is recorded.
    line->WithEngine([&](DeviceEngine& engine) { engine.Memory().Write(address, bytes, value); });
}

std::map<uint16_t, uint8_t> CedarPageFixture::Pending()
{
    return line->WithEngine([](DeviceEngine& engine) { return static_cast<CedarFamily*>(engine.Family())->Pending(); });
}

QList<QByteArray> CedarPageFixture::Requests()
{
    // Returns a copy of the recorded list, which keeps growing after this call.
    return line->WithEngine([](DeviceEngine& engine) { return engine.PersonalityAs<RecordingCedarPersonality>()->requests; });
}

void CedarPageFixture::ClearRequests()
{
    // After this, Requests holds only the requests that arrive later.
    line->WithEngine([](DeviceEngine& engine) { engine.PersonalityAs<RecordingCedarPersonality>()->requests.clear(); });
}

QStringList CedarPageFixture::RequestSummary()
{
    QStringList summary;
    for (const QByteArray& request : Requests())
        summary << QStringLiteral("%1@%2").arg(uint8_t(request[1])).arg(uint8_t(request[2]) << 8 | uint8_t(request[3]));
    return summary;
}
