/*
 * Builds the configuration workspace over a simulated regular-protocol device at 9600 baud, using
 * test page bindings in place of real family pages. The device's family answers every register
 * generically, except those in a set it shares with the fixture, which reply with a shifted
 * command so the transfer fails. SetUp moves into a temporary current folder, opens COM3, makes
 * TST-1 the current model, creates and shows the workspace, then builds the Maple-named pages.
 * Helpers reach the built pages and their parameters, record a trace line per transfer, and read
 * or set device registers through the line's engine.
 */
#include "ConfigWorkspaceFixture.h"

#include "CConfigXmlData.h"
#include "CMyProgressCtrl.h"
#include "DeviceEngine.h"
#include "DeviceFamily.h"
#include "Language.h"
#include "RegularPersonality.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

using V = ModelVersionRecord;

// Each entry ties a model field and a page-type name to a page factory; "InputInfo_Cedar" has
// none, so the workspace gets no page to create for that name.
const ConfigPageBinding kTestBindings[] = {
    {&V::typeDlgDevInfo, "DevInfo_Maple_Zorv", CreateConfigPage<TestDevInfoPage>},
    {&V::typeDlgInput, "Input_Maple_Zorv", CreateConfigPage<TestEmptyPage>},
    {&V::typeDlgOutput, "Output_Maple_Zorv", CreateConfigPage<TestOutputPage>},
    {&V::typeDlgInput, "InputInfo_Cedar", nullptr},
    {&V::typeDlgOutput, "DevInfo_Extra", CreateConfigPage<TestDevInfoPage>},
};

// A regular device whose broken registers answer with a wrong command echo.
class BrokenRegisters : public DeviceFamily {
public:
    // The set is shared so the fixture can add broken addresses after the family has moved into
    // the engine.
    explicit BrokenRegisters(std::shared_ptr<QSet<int>> broken) : m_broken(std::move(broken)) {}

    DeviceAnswer Handle(const DeviceFields& request, RegisterMemory&) override
    {
        if (!m_broken->contains(request.address))
            return DeviceAnswer::Generic();
        DeviceFields reply = request;
        // The command is shifted by 0x10, e.g. 2 comes back as 18, so the echo never matches the
        // request.
        reply.command = static_cast<uint8_t>(request.command + 0x10);
        return DeviceAnswer::Reply(reply);
    }

private:
    std::shared_ptr<QSet<int>> m_broken;
};

} // namespace

std::span<const ConfigPageBinding> TestPageBindings()
{
    // The array converts to a span of its five bindings.
    return kTestBindings;
}

ConfigWorkspaceFixture::ConfigWorkspaceFixture()
    : line(std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>()), LineTiming(9600, false)),
      m_brokenRegisters(std::make_shared<QSet<int>>())
{
    // The family is set once per fixture object and keeps the shared set alive as long as the
    // engine holds it.
    line.WithEngine([this](DeviceEngine& engine) { engine.SetFamily(std::make_unique<BrokenRegisters>(m_brokenRegisters)); });
}

ConfigWorkspaceFixture::~ConfigWorkspaceFixture() = default;

void ConfigWorkspaceFixture::SetUp()
{
    // Saved so that TearDown restores these globals instead of clearing them.
    m_savedLanguage = g_strLanguage;
    m_savedRelease = g_strRelease;
    ASSERT_TRUE(currentFolder.isValid() && portFolder.isValid());
    previousFolder = QDir::currentPath();
    // Relative paths now resolve in the temporary folder until TearDown restores previousFolder.
    QDir::setCurrent(currentFolder.path());
    ASSERT_TRUE(line.IsOpen()) << qPrintable(line.ErrorString());
    qputenv("TESSEL_PORT_DIR", portFolder.path().toLocal8Bit());
    ASSERT_TRUE(line.LinkAsPort(portFolder.path(), kPort)) << qPrintable(line.ErrorString());
    manager.SetOwner(&owner);
    // The port settings match the line's 9600 baud timing.
    ASSERT_TRUE(manager.OpenPort(kPort, QStringLiteral("COM3"), 9600, QStringLiteral("N"), 8, 1));

    g_strLanguage = QStringLiteral("English");
    g_strRelease = QStringLiteral("Factory");
    CConfigXmlData& data = ConfigData();
    data.currentModelName = QStringLiteral("TST-1");
    // Clears any earlier model fields before this test's input type and MCU are set.
    data.currentModel = ModelVersionRecord{};
    data.currentModel.SMapleZorv.inputType = QStringLiteral("RTD");
    data.currentModel.SMapleZorv.solutionMCU = QStringLiteral("C8051F350");
    // The workspace is created only after the model is set, since Rebuild builds pages for the
    // current model.
    workspace = std::make_unique<ConfigDlg>(&manager, nullptr, TestPageBindings());
    workspace->resize(900, 600);
    workspace->show();
    Rebuild("DevInfo_Maple_Zorv", "Input_Maple_Zorv", "Output_Maple_Zorv");
}

void ConfigWorkspaceFixture::TearDown()
{
    // The workspace is destroyed before the port closes, because it was built on the manager.
    workspace.reset();
    manager.ClosePort();
    qunsetenv("TESSEL_PORT_DIR");
    ConfigData() = CConfigXmlData{};
    g_strLanguage = m_savedLanguage;
    g_strRelease = m_savedRelease;
    QDir::setCurrent(previousFolder);
}

void ConfigWorkspaceFixture::SetLanguage(const char* language)
{
    g_strLanguage = QString::fromUtf8(language);
}

void ConfigWorkspaceFixture::Rebuild(const char* devInfo, const char* input, const char* output)
{
    ModelVersionRecord& model = ConfigData().currentModel;
    model.typeDlgDevInfo = QString::fromUtf8(devInfo);
    model.typeDlgInput = QString::fromUtf8(input);
    model.typeDlgOutput = QString::fromUtf8(output);
    // Old pages are cleared first, so the page list holds only pages for the new names.
    workspace->ClearModelPages();
    workspace->BuildModelPages();
}

TestFamilyPage& ConfigWorkspaceFixture::Page(int index) const
{
    // The cast assumes every page is a TestFamilyPage, as the test bindings build; at() checks the
    // index.
    return *static_cast<TestFamilyPage*>(workspace->Pages().at(index));
}

CConfigObjProcess& ConfigWorkspaceFixture::Parameter(int page, const char* key) const
{
    return Page(page).Parameter(QString::fromUtf8(key));
}

QLineEdit* ConfigWorkspaceFixture::Edit(int page, const char* key) const
{
    return Parameter(page, key).editCtrl;
}

void ConfigWorkspaceFixture::TraceTransfers()
{
    for (int i = 0; i < workspace->Pages().size(); ++i) {
        // Only the pages that exist now get a trace; pages built by a later Rebuild get none.
        Page(i).trace = [this](const QString& key) {
            // The first arg fills %1 to %3 with key, status text and shown page, and the second
            // fills %4 with the progress value.
            trace << QStringLiteral("%1|%2|%3|%4")
                         .arg(key, workspace->StatusLine()->text(), ShownPage())
                         .arg(workspace->Progress()->value());
        };
    }
}

QString ConfigWorkspaceFixture::ShownPage() const
{
    QStringList shown;
    for (const CMyDlgST* page : workspace->Pages()) {
        if (page->isVisible())
            shown << page->pageInfo.titleEnglish;
    }
    if (shown.isEmpty())
        return QStringLiteral("none");
    return shown.size() == 1 ? shown.first() : QStringLiteral("several");
}

bool ConfigWorkspaceFixture::BusyButtonsEnabled() const
{
    // True only while all four buttons are enabled.
    return workspace->UploadButton()->isEnabled() && workspace->DownloadButton()->isEnabled()
           && workspace->SaveButton()->isEnabled() && workspace->OpenButton()->isEnabled();
}

uint32_t ConfigWorkspaceFixture::Register(int address)
{
    // Reads memory directly; the device family never sees it.
    return line.WithEngine([address](DeviceEngine& engine) { return engine.Memory().Cell(static_cast<uint16_t>(address)); });
}

void ConfigWorkspaceFixture::SetRegister(int address, uint32_t value)
{
    line.WithEngine([&](DeviceEngine& engine) { engine.Memory().SetCell(static_cast<uint16_t>(address), value); });
}

void ConfigWorkspaceFixture::BreakRegister(int address)
{
    // The set is changed inside WithEngine, the same route the other helpers use to reach the
    // device.
    line.WithEngine([&](DeviceEngine&) { m_brokenRegisters->insert(address); });
}
