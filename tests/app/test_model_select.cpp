#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CFeature_RegularMaple.h"
#include "CMyTabCtrl.h"
#include "CTesselDlg.h"
#include "CWorkspace.h"
#include "CedarPersonality.h"
#include "DeviceEngine.h"
#include "Language.h"
#include "LocalEntryFile.h"
#include "MapleFamily.h"
#include "MessageRecorder.h"
#include "MiniInstallation.h"
#include "ModelSelectDlg.h"
#include "RegularPersonality.h"
#include "SimulatedLine.h"

#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace {

// A workspace that writes down what model selection asks of it.
class FakeWorkspace : public QWidget, public CWorkspace {
public:
    // Holds a reference to the fixture's call list, so the list must outlive every workspace; the
    // log order is what the start tests compare.
    FakeWorkspace(const QString& name, QStringList& log) : m_name(name), m_log(log) {}
    void BuildModelPages() override { m_log << QStringLiteral("build ") + m_name; }
    void ClearModelPages() override { m_log << QStringLiteral("clear ") + m_name; }

private:
    QString m_name;
    QStringList& m_log;
};

// Gives the model exactly one version carrying the port type, feature and flow names; tests
// needing no version clear the list afterwards.
ModelRecord Model(const char* name, const char* portType, const char* typeFeature = "", const char* flow = "")
{
    ModelVersionRecord version;
    version.seiralPortType = QString::fromUtf8(portType);
    version.typeFeature = QString::fromUtf8(typeFeature);
    version.autoSetFlow = QString::fromUtf8(flow);
    return {QString::fromUtf8(name), QString(), {version}};
}

SeriesRecord Series(const char* name, const QList<ModelRecord>& models)
{
    return {QString::fromUtf8(name), QString(), models};
}

// A flow with one step whose target shows which of several equally named flows a start picked.
AutoSetFlowRecord Flow(const char* name, const char* firstTarget)
{
    AutoSetStep step;
    step.targetObject = QString::fromUtf8(firstTarget);
    return {QString::fromUtf8(name), {step}};
}

QStringList Items(const QComboBox* combo)
{
    QStringList items;
    for (int k = 0; k < combo->count(); ++k)
        items << combo->itemText(k);
    return items;
}

QStringList Items(const QListWidget* list)
{
    QStringList items;
    for (int k = 0; k < list->count(); ++k)
        items << list->item(k)->text();
    return items;
}

// The main window's part in model selection: a tab strip Select, Set, Config, Demarcate,
// Debug, Monitor whose workspaces write down what they are asked to do.
struct MainWindow {
    // Pages are added as Select at index 0, then AutoSet, Config, Setting, Debug and Monitor at 1
    // to 5; the manager's owner is the plain window.
    explicit MainWindow(CCommManager& manager, QStringList& calls)
    {
        manager.SetOwner(&window);
        tab = new CMyTabCtrl(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(tab);
        page = new ModelSelectDlg(manager, tab);
        tab->AddPage(page, QStringLiteral("Select"));
        std::map<QString, CWorkspace*> workspaces;
        for (const char* name : {"AutoSet", "Config", "Setting", "Debug", "Monitor"}) {
            auto* workspace = new FakeWorkspace(QString::fromUtf8(name), calls);
            tab->AddPage(workspace, QString::fromUtf8(name));
            workspaces[QString::fromUtf8(name)] = workspace;
        }
        // The page gets its workspaces as Config, Setting, Debug, Monitor, AutoSet, and the build
        // and clear calls arrive in that order.
        page->SetWorkspacePages({workspaces["Config"], workspaces["Setting"], workspaces["Debug"],
                                 workspaces["Monitor"], workspaces["AutoSet"]},
                                &plainFeature, tab);
        // Locked on the Select page, as before any start; a successful start unlocks the strip and
        // moves to another page.
        tab->locked = true;
        tab->ShowPage(0);
        window.resize(1000, 700);
    }

    QWidget window;
    // The feature the page holds before a start; a refused start must leave it in place.
    CTypeFeature plainFeature;
    CMyTabCtrl* tab;
    ModelSelectDlg* page;
};

// Model selection with a device manager and simulated devices in a port folder of their
// own; the installation folder is the current directory (the local entry is written there).
class ModelSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        ConfigData() = CConfigXmlData();
        g_strLanguage = QStringLiteral("English");
        g_strRelease = QStringLiteral("Factory");
        ASSERT_TRUE(ports.isValid());
        // Simulated devices link themselves into this folder, and the variable points the port
        // lookup at it.
        qputenv("TESSEL_PORT_DIR", ports.path().toLocal8Bit());
        CConfigXmlData& data = ConfigData();
        data.title = QStringLiteral("Tessel 测试");
        // Two port types: Regular at 9600 baud and Cedar at 19200, both N, 8 data bits, 1 stop
        // bit; a model whose type is not listed gets no port settings.
        data.serialPortTypes = {{QStringLiteral("COMforRegular"), 9600, QStringLiteral("N"), 8, 1},
                                {QStringLiteral("COMforCedar"), 19200, QStringLiteral("N"), 8, 1}};
        // These two fields are saved now so the start test can check that storing the model into
        // the entry keeps them.
        data.localEntry.extendIP = QStringLiteral("10.0.0.7");
        data.localEntry.myPort = 4915;
        ASSERT_TRUE(SaveLocalEntry());
    }

    void TearDown() override
    {
        // The port is closed while its owner window still exists; the owner pointer is cleared
        // only after the window is gone.
        manager.ClosePort();
        main.reset();
        manager.SetOwner(nullptr);
        devices.clear();
        calls.clear();
        messages.Clear();
        g_strLanguage.clear();
        g_strRelease.clear();
        ConfigData() = CConfigXmlData();
        qunsetenv("TESSEL_PORT_DIR");
    }

    // For the next case of a table.
    void Reset()
    {
        // Runs between table cases inside one test; the installation, the port folder and the
        // manager live on across cases.
        TearDown();
        SetUp();
    }

    // A Maple device (Regular protocol) plugged into COM<port>.
    SimulatedLine& PlugMaple(int port)
    {
        auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
        engine->SetFamily(std::make_unique<MapleFamily>());
        return Plug(port, std::move(engine));
    }

    SimulatedLine& Plug(int port, std::unique_ptr<DeviceEngine> engine)
    {
        // Replaces any line already on that port number.
        auto& line = devices[port];
        line = std::make_unique<SimulatedLine>(std::move(engine), LineTiming(115200, false));
        // Makes the device appear as COM<port> in the port folder; on failure the line's own error
        // text is printed.
        EXPECT_TRUE(line->LinkAsPort(ports.path(), port)) << qPrintable(line->ErrorString());
        return *line;
    }

    // Builds the page from the configuration data as it is now.
    ModelSelectDlg& CreatePage()
    {
        // Any previous window is destroyed here, so each call builds a page from scratch.
        main = std::make_unique<MainWindow>(manager, calls);
        page = main->page;
        tab = main->tab;
        return *page;
    }

    LocalEntryRecord StoredLocalEntry()
    {
        LocalEntryRecord stored;
        EXPECT_TRUE(ReadLocalEntry(LocalEntryPath(), stored));
        return stored;
    }

    // Nothing of the program's state changed by a refused start.
    void ExpectNothingStarted()
    {
        // A refused start must leave no workspace call, the strip locked on page 0, no current
        // model in memory or on disk, and an empty window title.
        EXPECT_TRUE(calls.isEmpty());
        EXPECT_TRUE(tab->locked);
        EXPECT_EQ(tab->CurrentIndex(), 0);
        EXPECT_TRUE(ConfigData().currentModelName.isEmpty());
        EXPECT_TRUE(StoredLocalEntry().nameOfModel.isEmpty());
        EXPECT_EQ(main->window.windowTitle(), QString());
    }

    MiniInstallation installation;
    QTemporaryDir ports;
    MessageRecorder messages;
    // The manager is declared before main, so the window is destroyed before the manager it was
    // handed to.
    CCommManager manager;
    std::map<int, std::unique_ptr<SimulatedLine>> devices;
    QStringList calls;
    std::unique_ptr<MainWindow> main;
    CMyTabCtrl* tab = nullptr;
    ModelSelectDlg* page = nullptr;
};

} // namespace

TEST_F(ModelSelection, PreselectsTheRememberedSeriesAndModel)
{
    struct Case {
        const char* name;
        QList<SeriesRecord> catalogue;
        const char* series;
        const char* model;
        int seriesIndex;
        int modelIndex;
        QStringList models;
    };
    // M2 appears twice, so a remembered "M2" matches two rows.
    const QList<ModelRecord> maple = {Model("M1", "COMforRegular"), Model("M2", "COMforRegular"),
                                      Model("M2", "COMforRegular")};
    // A missing series or model falls back to row 0, and equal names resolve to the later row
    // (Maple at 0 and 2 gives 2, M2 at 1 and 2 gives 2). A series without models leaves the model
    // row at -1; an empty catalogue leaves both rows at -1.
    const Case cases[] = {
        {"remembered series gone", {Series("Maple", maple), Series("Cedar", {Model("C1", "COMforCedar")})},
         "Retired", "C1", 0, 0, {"M1", "M2", "M2"}},
        {"later of equal names", {Series("Maple", maple), Series("Cedar", {}), Series("Maple", maple)},
         "Maple", "M2", 2, 2, {"M1", "M2", "M2"}},
        {"remembered model gone", {Series("Cedar", {Model("C1", "COMforCedar"), Model("C2", "COMforCedar")})},
         "Cedar", "C9", 0, 0, {"C1", "C2"}},
        {"series without models", {Series("Empty", {})}, "Empty", "", 0, -1, {}},
        {"empty catalogue", {}, "Maple", "M1", -1, -1, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        ConfigData().seriesList = c.catalogue;
        ConfigData().localEntry.nameOfSeries = QString::fromUtf8(c.series);
        ConfigData().localEntry.nameOfModel = QString::fromUtf8(c.model);
        CreatePage();
        EXPECT_EQ(ConfigData().currentSeriesIndex, c.seriesIndex);
        EXPECT_EQ(ConfigData().currentModelIndex, c.modelIndex);
        EXPECT_EQ(page->SeriesList()->currentRow(), c.seriesIndex);
        EXPECT_EQ(page->ModelList()->currentRow(), c.modelIndex);
        EXPECT_EQ(Items(page->ModelList()), c.models);
        // None of these fallbacks shows a message.
        EXPECT_TRUE(messages.Texts().isEmpty());
    }
}

TEST_F(ModelSelection, PortListIsKeptForTheSamePortTypeAndEnumeratedAgainForAnother)
{
    ConfigData().seriesList = {Series("Maple", {Model("M1", "COMforRegular"), Model("M2", "COMforRegular")}),
                               Series("Cedar", {Model("C1", "COMforCedar")})};
    // COM5 is the remembered port, so it is preselected over COM2 though both are listed.
    ConfigData().localEntry.nrComForInstrument = 5;
    PlugMaple(2);
    PlugMaple(5);
    CreatePage();
    EXPECT_EQ(Items(page->PortCombo()), QStringList({"COM2", "COM5"}));
    EXPECT_EQ(page->PortCombo()->currentText(), QStringLiteral("COM5"));
    // The settings of COMforRegular, in the order baud, data bits, parity, stop bits.
    EXPECT_EQ(page->PortSettingTexts(), QStringList({"9600", "8", "N", "1"}));

    page->PortCombo()->setCurrentIndex(0);
    // COM7 appears after the list was made; a model change within the same port type must not pick
    // it up.
    PlugMaple(7);
    page->ModelList()->setCurrentRow(1);
    EXPECT_EQ(ConfigData().currentModelIndex, 1);
    EXPECT_EQ(Items(page->PortCombo()), QStringList({"COM2", "COM5"})) << "not enumerated again";
    EXPECT_EQ(page->PortCombo()->currentText(), QStringLiteral("COM2")) << "the user's choice stays";

    // Cedar uses COMforCedar, another port type, so ports are enumerated again, now with COM7, and
    // the selection returns to the remembered COM5 rather than the user's COM2.
    page->SeriesList()->setCurrentRow(1);
    EXPECT_EQ(ConfigData().currentSeriesIndex, 1);
    EXPECT_EQ(ConfigData().currentModelIndex, 0);
    EXPECT_EQ(Items(page->ModelList()), QStringList{"C1"});
    EXPECT_EQ(Items(page->PortCombo()), QStringList({"COM2", "COM5", "COM7"}));
    EXPECT_EQ(page->PortCombo()->currentText(), QStringLiteral("COM5")) << "the remembered port again";
    EXPECT_EQ(page->PortSettingTexts(), QStringList({"19200", "8", "N", "1"}));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(ModelSelection, MissingPortTypeIsReportedAndLeavesNoPortToStartOn)
{
    struct Case {
        const char* name;
        bool typesInFrameFile;
        QString message;
    };
    // Cleared port types give the frame-file message; a type name absent from the list gives the
    // model-file message, trailing space included.
    const Case cases[] = {
        {"frame file without port types", false,
         "Error|Can Not Find Communication Protocol Type, Please Check FramXml File!"},
        {"model's type unknown", true,
         "Error|Can Not Find Communication Protocol Type, Please Check Type Information In ModelXml File! "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        PlugMaple(1);
        if (!c.typesInFrameFile)
            ConfigData().serialPortTypes.clear();
        ConfigData().seriesList = {Series("Maple", {Model("M1", "COMforRegularV2")})};
        CreatePage();
        EXPECT_EQ(messages.Texts(), QStringList{c.message});
        // Although COM1 has a device, the combo stays empty and all four setting texts are blank.
        EXPECT_EQ(page->PortCombo()->count(), 0);
        EXPECT_EQ(page->PortSettingTexts(), QStringList(4, QString()));

        messages.Clear();
        // The start then fails on the empty port choice before changing anything.
        EXPECT_FALSE(page->StartCommunication());
        EXPECT_EQ(messages.Texts(), QStringList{"Error|Available Port Not Selected "});
        ExpectNothingStarted();
    }
}

TEST_F(ModelSelection, StartFixesTheModelBuildsTheWorkspacesRemembersAndUnlocks)
{
    struct Case {
        const char* release;
        int tabIndex;
    };
    // Factory and Test end on tab 2, which holds Config here; User ends on tab 1.
    for (const Case& c : {Case{"Factory", 2}, Case{"Test", 2}, Case{"User", 1}}) {
        SCOPED_TRACE(c.release);
        Reset();
        g_strRelease = QString::fromUtf8(c.release);
        // The remembered series is found by a non-ASCII name; with no model remembered, its only
        // model is taken.
        ConfigData().seriesList = {Series("Cedar", {Model("C1", "COMforCedar")}),
                                   Series("Maple 温度隔离器", {Model("MPL-R11", "COMforRegular", "Feature_Maple_Zorv",
                                                                     "Flow_Maple_RTD")})};
        // Two flows share the name Flow_Maple_RTD; the check below expects the one listed last.
        ConfigData().flows = {Flow("Flow_Maple_RTD", "first"), Flow("Flow_Cedar", "cedar"),
                              Flow("Flow_Maple_RTD", "last")};
        ConfigData().localEntry.nameOfSeries = QStringLiteral("Maple 温度隔离器");
        ConfigData().localEntry.nrComForInstrument = 3;
        PlugMaple(3);
        CreatePage();

        page->StartButton()->click();
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
        const CConfigXmlData& data = ConfigData();
        EXPECT_EQ(data.currentSeriesName, QStringLiteral("Maple 温度隔离器"));
        EXPECT_EQ(data.currentModelName, QStringLiteral("MPL-R11"));
        EXPECT_EQ(data.currentModel.typeFeature, QStringLiteral("Feature_Maple_Zorv"));
        EXPECT_EQ(data.currentPort, 3);
        ASSERT_EQ(data.currentSteps.size(), 1);
        EXPECT_EQ(data.currentSteps[0].targetObject, QStringLiteral("last")) << "the last flow of the name wins";
        // The feature name Feature_Maple_Zorv yields a CFeature_RegularMaple object.
        EXPECT_NE(dynamic_cast<CFeature_RegularMaple*>(page->Feature()), nullptr);
        EXPECT_NE(manager.Port().CurrentState(), CSerialPort::State::Closed);
        // Each workspace is built once, in the order it was handed to the page.
        EXPECT_EQ(calls, QStringList({"build Config", "build Setting", "build Debug", "build Monitor", "build AutoSet"}));

        const LocalEntryRecord stored = StoredLocalEntry();
        EXPECT_EQ(stored.nameOfSeries, QStringLiteral("Maple 温度隔离器"));
        EXPECT_EQ(stored.nameOfModel, QStringLiteral("MPL-R11"));
        // The port number is stored along with the series and model.
        EXPECT_EQ(stored.nrComForInstrument, 3);
        EXPECT_EQ(stored.extendIP, QStringLiteral("10.0.0.7")) << "the rest of the entry is kept";
        EXPECT_EQ(stored.myPort, 4915);

        EXPECT_EQ(main->window.windowTitle(), QStringLiteral("Tessel 测试 : MPL-R11"));
        EXPECT_FALSE(tab->locked);
        EXPECT_EQ(tab->CurrentIndex(), c.tabIndex);

        // A new start tears each workspace's pages down just before building them again;
        // the sensor type chosen on the pages is kept until a page reads another one.
        calls.clear();
        // Values set as a page would set them; a second start must not reset them.
        ConfigData().currentModel.currentGraduationMapleZorv.strDisplay = QStringLiteral("Pt100");
        ConfigData().currentModel.currentGraduationCedar.inputTypeCode = 7;
        ASSERT_TRUE(page->StartCommunication());
        EXPECT_EQ(ConfigData().currentModel.currentGraduationMapleZorv.strDisplay, QStringLiteral("Pt100"));
        EXPECT_EQ(ConfigData().currentModel.currentGraduationCedar.inputTypeCode, 7);
        // Each workspace is cleared immediately before its own rebuild, rather than all being
        // cleared first.
        EXPECT_EQ(calls, QStringList({"clear Config", "build Config", "clear Setting", "build Setting", "clear Debug",
                                      "build Debug", "clear Monitor", "build Monitor", "clear AutoSet",
                                      "build AutoSet"}));
    }
}

TEST_F(ModelSelection, StartWithoutAModelToStartIsRefusedWithAMessage)
{
    // A model stripped of its version list, for the third case.
    ModelRecord versionless = Model("M0", "COMforRegular");
    versionless.versions.clear();
    struct Case {
        const char* name;
        QList<SeriesRecord> catalogue;
        QString message;
    };
    // No series or no model gives one message; a model without versions gives another.
    const Case cases[] = {
        {"empty catalogue", {}, "Error|Please select a series and a model first"},
        {"series without models", {Series("Empty", {})}, "Error|Please select a series and a model first"},
        {"model without versions", {Series("Maple", {versionless})},
         "Error|The model has no version, please check the ModelXml file!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        PlugMaple(1);
        ConfigData().seriesList = c.catalogue;
        CreatePage();
        EXPECT_FALSE(page->StartCommunication());
        EXPECT_EQ(messages.Texts(), QStringList{c.message});
        ExpectNothingStarted();
        // A refused start leaves the port closed, even with a device on COM1.
        EXPECT_EQ(manager.Port().CurrentState(), CSerialPort::State::Closed);
    }
}

TEST_F(ModelSelection, RefusedStartsLeaveTheProgramAsItWas)
{
    const QList<SeriesRecord> catalogue = {Series("Maple", {Model("MPL-R11", "COMforRegular", "Feature_Maple_Zorv")})};

    // No port at all.
    ConfigData().seriesList = catalogue;
    CreatePage();
    EXPECT_FALSE(page->StartCommunication());
    // With no device plugged, the combo is empty and the start fails on the port choice.
    EXPECT_EQ(messages.Texts(), QStringList{"Error|Available Port Not Selected "});
    ExpectNothingStarted();

    // A port that was there when the list was made and is gone when it is opened.
    Reset();
    ConfigData().seriesList = catalogue;
    SimulatedLine& device = PlugMaple(4);
    CreatePage();
    ASSERT_EQ(page->PortCombo()->currentText(), QStringLiteral("COM4"));
    // The device hangs up after the combo listed COM4, so opening the port fails during the start
    // itself.
    ASSERT_TRUE(device.HangUp());
    EXPECT_FALSE(page->StartCommunication());
    EXPECT_EQ(messages.Texts(),
              QStringList{"Tessel|Serial Init Failure, please Check Wiring Or Choose Another Port!"});
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(tab->locked);
    EXPECT_TRUE(StoredLocalEntry().nameOfModel.isEmpty());
}

TEST_F(ModelSelection, DeviceRefusedByTheFeatureKeepsTheWindowLockedAndTheEntryUnwritten)
{
    ModelRecord larch = Model("LRC-U1", "COMforCedar", "Feature_Larch");
    ConfigData().seriesList = {Series("Larch", {larch})};
    // A Cedar-protocol device on COM6 set never to reply, so the start's exchange with the device
    // fails after waiting.
    SimulatedLine& device = Plug(6, std::make_unique<DeviceEngine>(std::make_unique<CedarPersonality>()));
    device.WithEngine([](DeviceEngine& engine) { engine.SetFault({Fault::NoReply, 0, 0}, nullptr); });
    CreatePage();
    // A second start asked for while the device is being waited for is refused, and says so.
    bool secondStart = true;
    bool pageTookInput = true;
    // Fires during the first start's wait, which must run the event loop for it to fire; it
    // records whether the page accepted input and tries a second start.
    QTimer::singleShot(50, page, [&] {
        pageTookInput = page->isEnabled();
        secondStart = page->StartCommunication();
    });
    EXPECT_FALSE(page->StartCommunication());
    EXPECT_FALSE(secondStart);
    // The page is disabled while the device is awaited and enabled again once the start has
    // failed.
    EXPECT_FALSE(pageTookInput);
    EXPECT_TRUE(page->isEnabled());
    // The second start's notice comes first, since it is raised during the wait; then come the
    // failure and the hint.
    EXPECT_EQ(messages.Texts(), QStringList({"Info|Another device operation is running, please wait",
                                             "error|Communication failure",
                                             "Info|Please check the wiring and select correct model series"}));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_TRUE(tab->locked);
    EXPECT_EQ(tab->CurrentIndex(), 0);
    EXPECT_TRUE(StoredLocalEntry().nameOfModel.isEmpty());
    EXPECT_TRUE(ConfigData().currentModelName.isEmpty());
    // The page is back on the plain feature it held before the start.
    EXPECT_EQ(page->Feature(), &main->plainFeature);
    EXPECT_EQ(manager.Port().CurrentState(), CSerialPort::State::Closed) << "closed, as before the start";
    EXPECT_EQ(page->StartStatus()->text(), QStringLiteral("Communication with LRC-U1 did not start; no model is current."));
}

TEST_F(ModelSelection, PicturesAreBlendedOnceOverThePage)
{
    // Half-transparent red, stored unpremultiplied as in a PNG file; a plain blue bitmap.
    QImage translucent(8, 8, QImage::Format_ARGB32);
    // A QColor with alpha 128 on an ARGB32 image is stored unpremultiplied, as the PNG then keeps
    // it.
    translucent.fill(QColor(255, 0, 0, 128));
    ASSERT_TRUE(translucent.save(installation.Path() + QStringLiteral("/series.PNG"), "PNG"));
    QImage opaque(8, 8, QImage::Format_RGB32);
    opaque.fill(QColor(0, 0, 255));
    ASSERT_TRUE(opaque.save(installation.Path() + QStringLiteral("/model.bmp"), "BMP"));

    struct Case {
        const char* seriesPicture;
        const char* modelPicture;
    };
    // The second case names files that do not exist, so both picture areas show only the
    // background.
    for (const Case& c : {Case{"series.PNG", "model.bmp"}, Case{"missing.png", "missing.bmp"}}) {
        SCOPED_TRACE(c.seriesPicture);
        Reset();
        ModelRecord model = Model("M1", "COMforRegular");
        model.modelBitmap = QString::fromUtf8(c.modelPicture);
        SeriesRecord series = Series("Maple", {model});
        series.SeriesBitmap = QString::fromUtf8(c.seriesPicture);
        ConfigData().seriesList = {series};
        CreatePage();
        main->window.show();
        const QImage shot = page->grab().toImage();
        const QColor background = page->palette().color(page->backgroundRole());
        const auto centre = [&](const char* area) {
            return shot.pixelColor(page->findChild<QWidget*>(QString::fromUtf8(area))->geometry().center());
        };
        const bool drawn = QString::fromUtf8(c.seriesPicture) == QStringLiteral("series.PNG");
        // Source over: half the red plus half the background; premultiplying the pixels by
        // hand before Qt blends them would halve the red once more.
        const QColor expectedSeries = drawn ? QColor((255 * 128 + background.red() * 127) / 255,
                                                     background.green() * 127 / 255, background.blue() * 127 / 255)
                                            : background;
        const QColor seriesPixel = centre("seriesPicture");
        // A tolerance of 3 absorbs rounding differences in the blend.
        EXPECT_NEAR(seriesPixel.red(), expectedSeries.red(), 3);
        EXPECT_NEAR(seriesPixel.green(), expectedSeries.green(), 3);
        EXPECT_NEAR(seriesPixel.blue(), expectedSeries.blue(), 3);
        // The opaque bitmap covers its area exactly, so no tolerance is needed.
        EXPECT_EQ(centre("modelPicture"), drawn ? QColor(0, 0, 255) : background);
    }
}

// The main window hands model selection the workspaces its release mode shows and follows
// the page change.
TEST(ModelSelectionInMainWindow, StartShowsTheConfigurationTabOfTheReleaseMode)
{
    struct Case {
        const char* release;
        const char* tabs;
        qsizetype workspaces;
        int tabIndex;
        QStringList messages;  // an end user hears that the model has no monitor page
    };
    // Factory shows five workspaces with Config at tab 2; User shows three, with Config at tab 1.
    const Case cases[] = {
        {"Factory",
         "<T releaseName=\"Factory\" ModelSelectDlg=\"true\" AutoSetDlg=\"true\" ConfigDlg=\"true\" SettingDlg=\"true\" "
         "DebugDlg=\"true\" MonitorDlg=\"true\" AboutDlg=\"true\"/>",
         5, 2, {}},
        {"User",
         "<T releaseName=\"User\" ModelSelectDlg=\"true\" ConfigDlg=\"true\" SettingDlg=\"true\" MonitorDlg=\"true\" "
         "AboutDlg=\"true\"/>",
         3, 1, {"Info|The Monitor Function Of Current Selected Type is Unavailable"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.release);
        ConfigData() = CConfigXmlData();
        MiniInstallation installation;  // model TT-100 on COMforRegular, remembered port COM1
        installation.WriteFrame(QString::fromUtf8(c.release), QStringLiteral("English"), QString::fromUtf8(c.tabs));
        QTemporaryDir ports;
        // Each case gets its own port folder, set before the dialog enumerates ports.
        qputenv("TESSEL_PORT_DIR", ports.path().toLocal8Bit());
        SimulatedLine device(std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>()),
                             LineTiming(115200, false));
        ASSERT_TRUE(device.LinkAsPort(ports.path(), 1));
        MessageRecorder messages;
        {
            CTesselDlg dialog;
            ASSERT_TRUE(dialog.Initialise());
            ASSERT_NE(dialog.ModelSelectPage(), nullptr);
            EXPECT_EQ(dialog.ModelSelectPage()->Workspaces().size(), c.workspaces);
            ASSERT_TRUE(dialog.StartCommunication());
            EXPECT_FALSE(dialog.Tab()->locked);
            EXPECT_EQ(dialog.CurrentPageIndex(), c.tabIndex);
            // Config is found by the page's class name, since its tab index differs by release
            // mode.
            EXPECT_EQ(dialog.Pages()[c.tabIndex].className, QStringLiteral("ConfigDlg"));
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Tessel 测试 : TT-100"));
        }
        EXPECT_EQ(messages.Texts(), c.messages);
        // A plain test has no TearDown, so the globals are cleared by hand after each case and the
        // configuration once more at the end.
        qunsetenv("TESSEL_PORT_DIR");
        g_strLanguage.clear();
        g_strRelease.clear();
    }
    ConfigData() = CConfigXmlData();
}
