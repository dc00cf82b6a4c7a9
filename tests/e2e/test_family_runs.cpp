#include "BirchFamily.h"
#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CMyDlgST.h"
#include "CTesselDlg.h"
#include "CedarFamily.h"
#include "CedarPersonality.h"
#include "ConfigDlg.h"
#include "DeviceEngine.h"
#include "FamilyRuns.h"
#include "Language.h"
#include "LarchFamily.h"
#include "LocalEntryFile.h"
#include "MapleFamily.h"
#include "MessageRecorder.h"
#include "MeterPersonality.h"
#include "ModelSelectDlg.h"
#include "ParameterFile.h"
#include "ProgramRun.h"
#include "RegularPersonality.h"
#include "SimulatedLine.h"
#include "StationRun.h"
#include "TestPaths.h"
#include "TestStation.h"
#include "VirtualScreen.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QThread>
#include <QTreeWidget>
#include <gtest/gtest.h>

#include <bit>

// Whole-program runs of each device family on the demo installation against the simulated
// devices: what a technician or a test station does from the start of communication to the
// values in the device. The pictures they take go to <build>/screenshots for a person to look at.

namespace {

const QString kMapleSeries = QStringLiteral("Maple 温度隔离器");
const QString kCedarSeries = QStringLiteral("Cedar 安全温度变送器");
const QString kLarchSeries = QStringLiteral("Larch 温度变送器");

std::unique_ptr<SimulatedLine> MapleIsolator()
{
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
    engine->SetFamily(std::make_unique<MapleFamily>());
    return std::make_unique<SimulatedLine>(std::move(engine), LineTiming(9600, false));
}

} // namespace

// A factory station uploads everything from a Maple isolator, has the workspace shown and
// downloads a new upper range: the device holds the new range word (Pt100: °C + 300).
TEST(FamilyRuns, MapleStationUploadsAllAndDownloadsANewRange)
{
    StationRun station;
    auto isolator = MapleIsolator();
    ASSERT_TRUE(isolator->LinkAsPort(station.Ports(), 1)) << isolator->ErrorString().toStdString();
    ASSERT_TRUE(station.Start(kMapleSeries, QStringLiteral("MPL-R11")));

    // A quick first step while the program starts: the station repeats it until answered.
    QString reply;
    EXPECT_EQ(station.Ask(Command("Null", "ShowWindow", "ConfigDlg"), &reply, kStartTimeoutMs), QStringLiteral("1"))
        << reply.toStdString();
    EXPECT_EQ(station.Ask(Command("Config", "UploadToData", "AllObject"), &reply), QStringLiteral("1"))
        << reply.toStdString();
    EXPECT_EQ(station.Ask(Command("Null", "ShowWindow", "ConfigDlg")), QStringLiteral("1"));
    EXPECT_TRUE(station.Screenshot(QStringLiteral("maple-workspace-uploaded.png")));

    EXPECT_EQ(station.Ask(Command("Config", "DownloadFromData", "TemUpperCH1", "150"), &reply), QStringLiteral("2"))
        << reply.toStdString();
    EXPECT_EQ(DeviceValue(*isolator, MapleFamily::kUpperCH1, 1), 450u);
    EXPECT_EQ(DeviceValue(*isolator, MapleFamily::kLowerCH1, 1), 300u) << "the other range end stays";
    EXPECT_EQ(station.Ask(Command("Config", "UploadToData", "TemUpperCH1"), &reply), QStringLiteral("2"));
    EXPECT_EQ(ReplyElement(reply, QStringLiteral("valueSend")), QStringLiteral("150"));
    EXPECT_TRUE(station.Screenshot(QStringLiteral("maple-workspace-downloaded.png")));
    EXPECT_EQ(MessagesOf(station.run), QString());
}

// "User" has no remote control: a technician starts the model, uploads, changes values and
// downloads, and answers the question whether the data go into effect with Yes. The
// device speaks the model's own framing and keeps the new values over a power cycle.
TEST(FamilyRuns, CedarAndLarchInUserModeDownloadIntoTheEffectiveMemory)
{
    struct Change {
        const char* key;
        const char* text;
    };
    struct Case {
        const QString& series;
        const char* model;
        std::unique_ptr<DeviceFamily> (*family)();
        uint8_t passwordAA, password55;  // the model's frame bytes
        QList<Change> changes;
        uint16_t deviceNumber, upperRange, outputWord;  // where the changes land
        float output;
    };
    const Case cases[] = {
        {kCedarSeries, "CDR-R1", [] { return std::unique_ptr<DeviceFamily>(std::make_unique<CedarFamily>()); }, 165, 90,
         {{"DevID", "123456"}, {"TemUpper", "200"}, {"Damp", "4"}}, 14, 58, 54, 4.0f},
        {kLarchSeries, "LRC-U1", [] { return std::unique_ptr<DeviceFamily>(std::make_unique<LarchFamily>()); }, 195, 60,
         {{"DevID", "123456"}, {"TemUpper", "200"}, {"OutputGain", "1.5"}}, 16, 76, 56, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model);
        InProcessInstallation installation(QStringLiteral("User"), c.series, QString::fromLatin1(c.model));
        ASSERT_TRUE(installation.ready);
        auto device = CedarProtocolDevice(c.family(), ReleaseMode::User, c.passwordAA, c.password55);
        ASSERT_TRUE(device->LinkAsPort(installation.Ports(), 1)) << device->ErrorString().toStdString();
        MessageRecorder messages;
        CTesselDlg mainWindow;
        ConfigDlg* workspace = StartMainWindow(mainWindow);
        ASSERT_NE(workspace, nullptr) << messages.Texts().join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(g_strRelease, QStringLiteral("User"));

        workspace->UploadButton()->click();
        EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Parameter Upload Complete!"));
        EXPECT_EQ(Shown(*workspace, "TemUpper"), QStringLiteral("100.00"));
        for (const Change& change : c.changes)
            Type(*workspace, change.key, change.text);
        messages.QueueAnswers({MsgAnswer::Yes});
        workspace->DownloadButton()->click();
        EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Parameter Download Complete!"));
        EXPECT_EQ(messages.Texts(), (QStringList{"Info|Please confirm the downloaded data, and choose whether data go into effect",
                                                 "Info|Data write effective！"}));

        EXPECT_EQ(DeviceValue(*device, c.deviceNumber, 4), 123456u);
        EXPECT_EQ(DeviceFloat(*device, c.upperRange), 200.0f);
        EXPECT_EQ(DeviceFloat(*device, c.outputWord), c.output);
        EXPECT_TRUE(device->WithEngine([](DeviceEngine& engine) {
            return static_cast<CedarFamily*>(engine.Family())->Pending().empty();
        })) << "nothing is left waiting for a commit";
    }
}

// A factory station calibrates two points of a Cedar transmitter: the resistance point
// from the device's converter codes with a value of its own, and the 20 mA point from
// the multimeter (volts across the fixture's 100 Ω shunt, times ten). The calibration
// store holds both.
TEST(FamilyRuns, CedarStationCalibratesAndSavesPoints)
{
    StationRun station;
    auto transmitter = CedarProtocolDevice(std::make_unique<CedarFamily>(), ReleaseMode::Factory);
    auto meter = Multimeter(2.001);
    ASSERT_TRUE(transmitter->LinkAsPort(station.Ports(), 1)) << transmitter->ErrorString().toStdString();
    ASSERT_TRUE(meter->LinkAsPort(station.Ports(), 2)) << meter->ErrorString().toStdString();
    ASSERT_TRUE(station.Start(kCedarSeries, QStringLiteral("CDR-R1"), {QStringLiteral("--meter-test")}));

    QString reply;
    EXPECT_EQ(station.Ask(Command("Null", "ShowWindow", "SettingDlg"), &reply, kStartTimeoutMs), QStringLiteral("1"))
        << reply.toStdString();
    EXPECT_EQ(station.Ask(Command("SettingCalibrate", "CalibrateToData", "CaliRtd"), &reply), QStringLiteral("2"))
        << reply.toStdString();
    EXPECT_EQ(ReplyElement(reply, QStringLiteral("valueSend")), QStringLiteral("300.100"));
    EXPECT_EQ(station.Ask(Command("SettingCalibrate", "SaveValueFromData", "CaliRtd", "300.2")), QStringLiteral("1"));
    EXPECT_EQ(station.Ask(Command("SettingCalibrate", "ReadMuiltimeterToData", "Cali20mA"), &reply), QStringLiteral("2"))
        << reply.toStdString();
    EXPECT_EQ(ReplyElement(reply, QStringLiteral("valueSend")), QStringLiteral("20.010000"));
    EXPECT_EQ(station.Ask(Command("SettingCalibrate", "SaveValueFromScreen", "Cali20mA")), QStringLiteral("1"));

    EXPECT_EQ(DeviceFloat(*transmitter, 74), 300.2f);
    EXPECT_EQ(DeviceFloat(*transmitter, 22), 20.01f);
    EXPECT_TRUE(station.Screenshot(QStringLiteral("cedar-calibration-saved.png")));
    EXPECT_EQ(MessagesOf(station.run), QString());
}

// The configuration workspace of the demo's Maple isolator: upload, save to a file, change
// a value on the screen, open the file, and the file's value is back; a picture of each
// page with the parameter tree.
TEST(FamilyRuns, MapleWorkspaceSavesAndOpensAParameterFile)
{
    InProcessInstallation installation(QStringLiteral("Factory"), kMapleSeries, QStringLiteral("MPL-R11"));
    ASSERT_TRUE(installation.ready);
    auto isolator = MapleIsolator();
    ASSERT_TRUE(isolator->LinkAsPort(installation.Ports(), 1)) << isolator->ErrorString().toStdString();
    MessageRecorder messages;
    CTesselDlg mainWindow;
    ConfigDlg* workspace = StartMainWindow(mainWindow);
    ASSERT_NE(workspace, nullptr) << messages.Texts().join(QLatin1Char('\n')).toStdString();

    workspace->UploadButton()->click();
    ASSERT_EQ(Shown(*workspace, "TemUpperCH1"), QStringLiteral("100"));
    const QString file = installation.dir.filePath(QStringLiteral("MPL-R11Config.xml"));
    messages.FileDialogs().QueuePaths({file});
    workspace->SaveButton()->click();
    EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Parameter File Save Successfully！"));
    ParameterFileRecord saved;
    ASSERT_TRUE(ReadParameterFile(file, saved));
    EXPECT_EQ(saved.modelName, QStringLiteral("MPL-R11"));

    Type(*workspace, "TemUpperCH1", "150");
    messages.FileDialogs().QueuePaths({file});
    workspace->OpenButton()->click();
    EXPECT_EQ(Shown(*workspace, "TemUpperCH1"), QStringLiteral("100"));
    EXPECT_TRUE(workspace->SaveButton()->isEnabled());
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();

    const char* const pictures[] = {"maple-page-devinfo.png", "maple-page-input.png", "maple-page-output.png"};
    QTreeWidget* tree = workspace->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    for (int page = 0; page < 3; ++page) {
        tree->setCurrentItem(tree->topLevelItem(page)->child(0));
        EXPECT_TRUE(workspace->Pages()[page]->isVisible()) << page;
        EXPECT_TRUE(mainWindow.grab().save(ScreenshotPath(QString::fromLatin1(pictures[page]))));
    }
}

// A factory station configures a four-output Birch splitter over UDP (a range end, a
// channel's signal type) and calibrates it: the input point from the code the device
// measures, channel 4's 20 mA point from the meter (volts across the fixture's 100 Ω shunt,
// times ten). The device holds every value where its register map says.
TEST(FamilyRuns, BirchStationConfiguresAndCalibratesAFourOutputSplitter)
{
    StationRun station;
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
    engine->SetFamily(std::make_unique<BirchFamily>());
    auto splitter = std::make_unique<SimulatedLine>(std::move(engine), LineTiming(9600, false));
    auto meter = Multimeter(2.0012);
    ASSERT_TRUE(splitter->LinkAsPort(station.Ports(), 1)) << splitter->ErrorString().toStdString();
    ASSERT_TRUE(meter->LinkAsPort(station.Ports(), 2)) << meter->ErrorString().toStdString();
    ASSERT_TRUE(station.Start(QStringLiteral("Birch 信号分配器"), QStringLiteral("BRC-14"), {QStringLiteral("--meter-test")}));

    QString reply;
    EXPECT_EQ(station.Ask(Command("Null", "ShowWindow", "ConfigDlg"), &reply, kStartTimeoutMs), QStringLiteral("1"))
        << reply.toStdString();
    EXPECT_EQ(station.Ask(Command("Config", "UploadToData", "AllObject"), &reply), QStringLiteral("1"))
        << reply.toStdString();
    EXPECT_EQ(station.Ask(Command("Config", "DownloadFromData", "OutHighCH4", "18.5"), &reply), QStringLiteral("2"))
        << reply.toStdString();
    EXPECT_EQ(station.Ask(Command("Config", "DownloadFromData", "OutputTypeCH3", "Voltage"), &reply), QStringLiteral("2"))
        << reply.toStdString();
    EXPECT_EQ(DeviceValue(*splitter, BirchFamily::kOutputRanges[3].upperMilliamps, 1), 18500u);
    EXPECT_EQ(DeviceValue(*splitter, BirchFamily::kSignalTypes, 1), 0x0004u);
    EXPECT_EQ(station.Ask(Command("Config", "UploadToData", "OutHighCH4"), &reply), QStringLiteral("2"));
    EXPECT_EQ(ReplyElement(reply, QStringLiteral("valueSend")), QStringLiteral("18.500"));
    EXPECT_EQ(station.Ask(Command("Null", "ShowWindow", "ConfigDlg")), QStringLiteral("1"));
    EXPECT_TRUE(station.Screenshot(QStringLiteral("birch-workspace-configured.png")));

    EXPECT_EQ(station.Ask(Command("Null", "ShowWindow", "SettingDlg")), QStringLiteral("1"));
    EXPECT_EQ(station.Ask(Command("SettingCalibrate", "CalibrateToData", "CalibInput20mA"), &reply), QStringLiteral("2"))
        << reply.toStdString();
    EXPECT_EQ(ReplyElement(reply, QStringLiteral("valueSend")), QStringLiteral("40003"));
    EXPECT_EQ(station.Ask(Command("SettingCalibrate", "SaveValueFromData", "CalibInput20mA", "40010")), QStringLiteral("1"));
    EXPECT_EQ(station.Ask(Command("SettingCalibrate", "CalibrateToScreen", "CalibOutput20mACH4"), &reply),
              QStringLiteral("1"))
        << reply.toStdString();
    EXPECT_EQ(station.Ask(Command("SettingCalibrate", "ReadMuiltimeterToData", "CalibOutput20mACH4"), &reply),
              QStringLiteral("2"))
        << reply.toStdString();
    EXPECT_EQ(ReplyElement(reply, QStringLiteral("valueSend")), QStringLiteral("20.012000"));
    EXPECT_EQ(station.Ask(Command("SettingCalibrate", "SaveValueFromScreen", "CalibOutput20mACH4")), QStringLiteral("1"));
    EXPECT_EQ(station.Ask(Command("SettingGetValue", "GetValueToData", "GetValueOutputCH4"), &reply), QStringLiteral("2"))
        << reply.toStdString();
    EXPECT_EQ(ReplyElement(reply, QStringLiteral("valueSend")), QStringLiteral("20.000")) << "driven at 20 mA";

    EXPECT_EQ(DeviceValue(*splitter, BirchFamily::kInputCode20mA, 1), 40010u);
    EXPECT_EQ(DeviceValue(*splitter, BirchFamily::kOutputPoints[3].at20mA, 1), 20012u);
    EXPECT_TRUE(station.Screenshot(QStringLiteral("birch-calibration-saved.png")));
    EXPECT_EQ(MessagesOf(station.run), QString());
}

// The configuration workspace of the demo's four-output Birch splitter: the model's parameter
// file of the demo installation, opened and downloaded, puts back every range and signal type
// a previous configuration changed; a picture of each page and of the calibration page.
TEST(FamilyRuns, BirchWorkspaceDownloadsTheModelsParameterFile)
{
    InProcessInstallation installation(QStringLiteral("Factory"), QStringLiteral("Birch 信号分配器"),
                                       QStringLiteral("BRC-14"));
    ASSERT_TRUE(installation.ready);
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
    engine->SetFamily(std::make_unique<BirchFamily>());
    SimulatedLine splitter(std::move(engine), LineTiming(9600, false));
    ASSERT_TRUE(splitter.LinkAsPort(installation.Ports(), 1)) << splitter.ErrorString().toStdString();
    splitter.WithEngine([](DeviceEngine& device) {
        device.Memory().SetCell(BirchFamily::kSignalTypes, 0x0109);
        device.Memory().SetCell(BirchFamily::kOutputRanges[1].upperMilliamps, 15000);
        device.Memory().SetCell(BirchFamily::kInputLowerMilliamps, 0);
    });
    MessageRecorder messages;
    CTesselDlg mainWindow;
    ConfigDlg* workspace = StartMainWindow(mainWindow);
    ASSERT_NE(workspace, nullptr) << messages.Texts().join(QLatin1Char('\n')).toStdString();

    workspace->UploadButton()->click();
    EXPECT_EQ(Shown(*workspace, "OutHighCH2"), QStringLiteral("15.000"));
    EXPECT_EQ(Shown(*workspace, "OutputTypeCH4"), QStringLiteral("Voltage"));
    messages.FileDialogs().QueuePaths(
        {installation.dir.filePath(QStringLiteral("ConfigFile/ConfigXML/DefalutParameter/BRC-14Config.xml"))});
    workspace->OpenButton()->click();
    EXPECT_EQ(Shown(*workspace, "OutHighCH2"), QStringLiteral("20.000"));
    workspace->DownloadButton()->click();
    EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Parameter Download Complete!"));
    const auto cell = [&](uint16_t address) { return DeviceValue(splitter, address, 1); };
    EXPECT_EQ(cell(BirchFamily::kSignalTypes), 0u);
    EXPECT_EQ(cell(BirchFamily::kOutputRanges[1].upperMilliamps), 20000u);
    EXPECT_EQ(cell(BirchFamily::kInputLowerMilliamps), 4000u);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(QLatin1Char('\n')).toStdString();

    const char* const pictures[] = {"birch-page-devinfo.png", "birch-page-input.png", "birch-page-output.png"};
    QTreeWidget* tree = workspace->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    for (int page = 0; page < 3; ++page) {
        tree->setCurrentItem(tree->topLevelItem(page)->child(0));
        EXPECT_TRUE(mainWindow.grab().save(ScreenshotPath(QString::fromLatin1(pictures[page]))));
    }
    mainWindow.ShowNextPage();
    EXPECT_TRUE(mainWindow.grab().save(ScreenshotPath(QStringLiteral("birch-page-calibration.png"))));
}
