/*
 * Runs a Rowan isolator in two ways: as a separate program driven by a station over UDP, and
 * inside the test process through the main window. In both, the simulated device is linked to its
 * COM port before the program starts. Afterwards the device's memory is read back and checked
 * against what was entered. NothingPending confirms that the device's Cedar family has nothing
 * left pending. The shown messages are checked from the run's log in the first test and from a
 * recorder in the second.
 */
#include "CConfigObjProcess.h"
#include "CMyDlgST.h"
#include "CTesselDlg.h"
#include "ConfigDlg.h"
#include "DeviceEngine.h"
#include "FamilyRuns.h"
#include "MessageRecorder.h"
#include "RowanFamily.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

// Whole-program runs of a Rowan three-channel isolator (Cedar protocol) on the demo
// installation: a factory station configures and calibrates it over UDP, a technician
// configures it in the end user's release mode.

namespace {

// The program starts with these names, so they must match a series and model of the demo's model
// catalogue.
const QString kRowanSeries = QStringLiteral("Rowan 三通道隔离器");
const QString kRowanModel = QStringLiteral("RWN-33");
// Only the User test hands these to the simulated device; the factory device is made without them.
constexpr uint8_t kPasswordAA = 150;  // the demo model's frame bytes
constexpr uint8_t kPassword55 = 105;

// Casts the engine's family to CedarFamily without a check, so it is for devices built with a
// Cedar family only.
bool NothingPending(SimulatedLine& device)
{
    return device.WithEngine([](DeviceEngine& engine) { return static_cast<CedarFamily*>(engine.Family())->Pending().empty(); });
}

} // namespace

// The station sets the Modbus slave address and baud rate, reads back the parity, measures
// and saves an input's 20 mA point and saves an output's 20 mA point from the multimeter
// (volts across the fixture's 100 Ω shunt, times ten). Every change takes effect in the
// device without a question.
TEST(RowanRuns, FactoryStationConfiguresAndCalibrates)
{
    StationRun station;
    auto isolator = CedarProtocolDevice(std::make_unique<RowanFamily>(), ReleaseMode::Factory);
    // The meter reads 2.001 V; across the 100 Ω shunt, times ten, this is the 20.01 point checked
    // below.
    auto meter = Multimeter(2.001);
    // Isolator and meter are linked to ports 1 and 2 before Start, so both lines exist when the
    // program starts.
    ASSERT_TRUE(isolator->LinkAsPort(station.Ports(), 1)) << isolator->ErrorString().toStdString();
    ASSERT_TRUE(meter->LinkAsPort(station.Ports(), 2)) << meter->ErrorString().toStdString();
    ASSERT_TRUE(station.Start(kRowanSeries, kRowanModel, {QStringLiteral("--meter-test")}));

    QString reply;
    // The first command waits the long start timeout because the program is still coming up.
    EXPECT_EQ(station.Ask(Command("Null", "ShowWindow", "ConfigDlg"), &reply, kStartTimeoutMs), QStringLiteral("1"))
        << reply.toStdString();
    EXPECT_EQ(station.Ask(Command("Config", "UploadToData", "AllObject"), &reply), QStringLiteral("1"))
        << reply.toStdString();
    EXPECT_EQ(station.Ask(Command("Config", "DownloadFromData", "SlaveAddress", "42"), &reply), QStringLiteral("2"))
        << reply.toStdString();
    EXPECT_EQ(station.Ask(Command("Config", "DownloadFromData", "ComBaud", "19200"), &reply), QStringLiteral("2"))
        << reply.toStdString();
    EXPECT_EQ(station.Ask(Command("Config", "UploadToData", "ComParity"), &reply), QStringLiteral("2"));
    EXPECT_EQ(ReplyElement(reply, QStringLiteral("valueSend")), QStringLiteral("None"));
    EXPECT_EQ(station.Ask(Command("Null", "ShowWindow", "ConfigDlg")), QStringLiteral("1"));
    EXPECT_TRUE(station.Screenshot(QStringLiteral("rowan-station-configured.png")));
    // The slave address is one cell at 35, and the baud rate is four cells at 28.
    EXPECT_EQ(DeviceValue(*isolator, 35, 1), 42u);
    EXPECT_EQ(DeviceValue(*isolator, 28, 4), 19200u);

    EXPECT_EQ(station.Ask(Command("Null", "ShowWindow", "SettingDlg")), QStringLiteral("1"));
    // The input point is measured from the device itself, and the save stores 19.998 as a float at
    // cell 100.
    EXPECT_EQ(station.Ask(Command("SettingCalibrate", "CalibrateToData", "CalibInput20mACH2"), &reply), QStringLiteral("2"))
        << reply.toStdString();
    EXPECT_EQ(ReplyElement(reply, QStringLiteral("valueSend")), QStringLiteral("19.998"));
    EXPECT_EQ(station.Ask(Command("SettingCalibrate", "SaveValueFromScreen", "CalibInput20mACH2")), QStringLiteral("1"));
    EXPECT_EQ(station.Ask(Command("SettingCalibrate", "CalibrateToScreen", "CalibOutput20mACH1")), QStringLiteral("1"));
    // The meter's 2.001 × 10 = 20.01 comes back with six decimals, and the following save stores
    // it as a float at cell 40.
    EXPECT_EQ(station.Ask(Command("SettingCalibrate", "ReadMuiltimeterToData", "CalibOutput20mACH1"), &reply),
              QStringLiteral("2"))
        << reply.toStdString();
    EXPECT_EQ(ReplyElement(reply, QStringLiteral("valueSend")), QStringLiteral("20.010000"));
    EXPECT_EQ(station.Ask(Command("SettingCalibrate", "SaveValueFromScreen", "CalibOutput20mACH1")), QStringLiteral("1"));
    EXPECT_EQ(station.Ask(Command("SettingGetValue", "GetValueToData", "GetValueOutputCH3"), &reply), QStringLiteral("2"));
    EXPECT_EQ(ReplyElement(reply, QStringLiteral("valueSend")), QStringLiteral("20.000")) << "all outputs are driven";
    EXPECT_TRUE(station.Screenshot(QStringLiteral("rowan-station-calibrated.png")));

    EXPECT_FLOAT_EQ(DeviceFloat(*isolator, 100), 19.998f);
    EXPECT_FLOAT_EQ(DeviceFloat(*isolator, 40), 20.01f);
    EXPECT_TRUE(NothingPending(*isolator));
    // trimmed drops the log's final newline; the rest is one tab-separated message line.
    EXPECT_EQ(MessagesOf(station.run).trimmed().toStdString(),
              "Info\tThe Debug Function Of Current Selected Type is Unavailable\tOk\tOk")
        << "a Rowan model has no debug pages, and says so at its start";
}

// A technician with the end user's program: upload, change a limit and the Modbus settings,
// download, and answer the question whether the data go into effect with Yes. The device
// speaks the model's framing and keeps everything.
TEST(RowanRuns, UserConfiguresAllThreePages)
{
    InProcessInstallation installation(QStringLiteral("User"), kRowanSeries, kRowanModel);
    ASSERT_TRUE(installation.ready);
    // The User-mode device is given the model's two frame bytes so that it speaks the framing the
    // program uses for this model.
    auto isolator = CedarProtocolDevice(std::make_unique<RowanFamily>(), ReleaseMode::User, kPasswordAA, kPassword55);
    ASSERT_TRUE(isolator->LinkAsPort(installation.Ports(), 1)) << isolator->ErrorString().toStdString();
    // The recorder is created before the main window so it also catches the start-up message, the
    // first of the three texts checked below.
    MessageRecorder messages;
    CTesselDlg mainWindow;
    ConfigDlg* workspace = StartMainWindow(mainWindow);
    ASSERT_NE(workspace, nullptr) << messages.Texts().join(QLatin1Char('\n')).toStdString();

    workspace->UploadButton()->click();
    EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Parameter Upload Complete!"));
    EXPECT_EQ(Shown(*workspace, "ComBaud"), QStringLiteral("9600"));
    EXPECT_EQ(Shown(*workspace, "FirmwareVer"), QStringLiteral("1.03"));
    // 3000000001 is above the signed 32-bit maximum 2147483647, so the four-cell check below
    // compares it as unsigned.
    Type(*workspace, "DevID", "3000000001");
    Type(*workspace, "InputUpperCH3", "21.5");
    Type(*workspace, "SlaveAddress", "17");
    QComboBox* parity = workspace->FindObject(QStringLiteral("ComParity"))->comboCtrl;
    ASSERT_NE(parity, nullptr);
    parity->setCurrentIndex(parity->findText(QStringLiteral("Odd")));
    // Queued before the click because the download asks whether the data go into effect; the
    // question is the second recorded text.
    messages.QueueAnswers({MsgAnswer::Yes});
    workspace->DownloadButton()->click();
    EXPECT_EQ(workspace->StatusLine()->text(), QStringLiteral("Parameter Download Complete!"));
    EXPECT_EQ(messages.Texts(), (QStringList{"Info|The Monitor Function Of Current Selected Type is Unavailable",
                                             "Info|Please confirm the downloaded data, and choose whether data go into effect",
                                             "Info|Data write effective！"}));

    EXPECT_EQ(DeviceValue(*isolator, 16, 4), 3000000001u);
    EXPECT_FLOAT_EQ(DeviceFloat(*isolator, 132), 21.5f);
    EXPECT_EQ(DeviceValue(*isolator, 35, 1), 17u);
    EXPECT_EQ(DeviceValue(*isolator, 32, 1), 1u);
    EXPECT_TRUE(NothingPending(*isolator));

    const char* const pictures[] = {"rowan-page-devinfo.png", "rowan-page-inputoutput.png", "rowan-page-modbus.png"};
    QTreeWidget* tree = workspace->Tree();
    ASSERT_EQ(tree->topLevelItemCount(), 3);
    // Selecting the first child of top-level item `page` shows that page, and the whole main
    // window is then grabbed.
    for (int page = 0; page < 3; ++page) {
        tree->setCurrentItem(tree->topLevelItem(page)->child(0));
        EXPECT_TRUE(workspace->Pages()[page]->isVisible()) << page;
        EXPECT_TRUE(mainWindow.grab().save(ScreenshotPath(QString::fromLatin1(pictures[page]))));
    }
}
