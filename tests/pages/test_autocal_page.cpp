// The automatic calibration page: the multimeter pane against the simulated multimeter on
// pseudo-terminals in a port folder of its own, and the UDP settings pane over loopback.
#include "AutoSetZorvMultimeterDlg.h"
#include "AutoSetZorvUdpSetDlg.h"
#include "CAutoSetDlg.h"
#include "CIpAddressCtrl.h"
#include "CodePage.h"
#include "LocalEntryFile.h"
#include "MessageRecorder.h"
#include "MeterLink.h"
#include "MeterPersonality.h"
#include "SimulatedLine.h"
#include "test_autocal_fake_host.h"

#include <QComboBox>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QUdpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

using namespace autocal_test;

// The remembered multimeter port and a second port, each backed by its own simulated meter; the
// pane lists them as COM2 and COM5, in that order.
constexpr int kMeterPort = 2;
constexpr int kOtherPort = 5;

// Each call builds an independent simulated multimeter line at 9600 baud whose meter personality
// reports the given reading. The pane shows 1.2345678 as 1.2345600, so a test can tell its reading
// from the other meter's 9.0.
std::unique_ptr<SimulatedLine> SimulatedMeter(double reading)
{
    auto line = std::make_unique<SimulatedLine>(std::make_unique<DeviceEngine>(std::make_unique<MeterPersonality>()),
                                                LineTiming(9600, false));
    line->WithEngine([reading](DeviceEngine& engine) { engine.PersonalityAs<MeterPersonality>()->SetReading(reading); });
    return line;
}

// A serial port type with 9600 baud, parity N, 8 data bits and 1 stop bit, the values the pane's
// fields show once it finds the Keithley type.
SerialPortTypeRecord PortType(const char* name)
{
    return {QString::fromLatin1(name), 9600, QStringLiteral("N"), 8, 1};
}

class AutoSetPageTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The previous value is kept before overriding so TearDown can restore it. The override
        // must come before linking the lines and creating the panes, so the pane lists only the
        // ports in this test's own folder.
        m_previousPortDir = qgetenv("TESSEL_PORT_DIR");
        qputenv("TESSEL_PORT_DIR", portFolder.path().toLocal8Bit());
        ConfigData().serialPortTypes = {PortType("COMforRegular"), PortType("COMforKeithley2000")};
        ConfigData().localEntry = LocalEntryRecord();
        ConfigData().localEntry.nrComForKeithley2000 = kMeterPort;
        // Both lines are linked before CreatePanes; a failure here stops the test before any pane
        // exists.
        ASSERT_TRUE(meter->LinkAsPort(portFolder.path(), kMeterPort));
        ASSERT_TRUE(otherMeter->LinkAsPort(portFolder.path(), kOtherPort));
        page.CreatePanes();
    }
    void TearDown() override
    {
        // A successful communication test leaves the host's meter port open, so it is closed here
        // before the lines go away.
        host.meter.ClosePort();
        qputenv("TESSEL_PORT_DIR", m_previousPortDir);
    }

    // The pane, looked up by object name; a renamed control makes Child return null and the test
    // crash rather than fail.
    AutoSetZorvMultimeterDlg& MeterPane() const { return *page.MultimeterPane(); }
    QString Field(const char* name) const { return Child<QLineEdit>(MeterPane(), name)->text(); }
    QComboBox* Combo(const char* name) const { return Child<QComboBox>(MeterPane(), name); }
    QStringList PortItems() const
    {
        QStringList items;
        for (int k = 0; k < Combo("portCombo")->count(); ++k)
            items << Combo("portCombo")->itemText(k);
        return items;
    }
    // Hiding and showing again is what makes the pane reread the settings and relist the ports.
    void ShowPageAgain()
    {
        page.hide();
        page.show();
    }
    // EXPECT rather than ASSERT, because gtest's fatal assertions only work in functions that
    // return void.
    LocalEntryRecord SavedLocalEntry() const
    {
        LocalEntryRecord saved;
        EXPECT_TRUE(ReadLocalEntry(LocalEntryPath(), saved));
        return saved;
    }

    // Declaration order matters: members are destroyed in reverse, so the page goes before the
    // host it refers to, and the configuration and working directory come back only after both are
    // gone.
    ConfigDataGuard config;
    TemporaryInstallation installation;
    MessageRecorder messages;
    QTemporaryDir portFolder;
    std::unique_ptr<SimulatedLine> meter = SimulatedMeter(1.2345678);
    std::unique_ptr<SimulatedLine> otherMeter = SimulatedMeter(9.0);
    FakeAutoCalHost host;
    CAutoSetDlg page{host};

private:
    QByteArray m_previousPortDir;
};

TEST_F(AutoSetPageTest, ShowingThePaneTakesTheKeithleySettingsAndPreselectsTheRememberedPort)
{
    page.show();
    EXPECT_EQ(Combo("meterCombo")->currentText(), QStringLiteral("Keithley2000"));
    EXPECT_EQ(PortItems(), (QStringList{"COM2", "COM5"}));
    EXPECT_EQ(Combo("portCombo")->currentText(), QStringLiteral("COM2"));
    EXPECT_EQ(Field("baudRate"), QStringLiteral("9600"));
    EXPECT_EQ(Field("dataBits"), QStringLiteral("8"));
    EXPECT_EQ(Field("parity"), QStringLiteral("N"));
    EXPECT_EQ(Field("stopBits"), QStringLiteral("1"));

    // Picking the other meter and a remembered port that is not listed shows that showing the pane
    // again resets the meter to Keithley2000 and falls back to the first port.
    Combo("meterCombo")->setCurrentIndex(1);
    ConfigData().localEntry.nrComForKeithley2000 = 7; // not there: the first port
    ShowPageAgain();
    EXPECT_EQ(Combo("meterCombo")->currentText(), QStringLiteral("Keithley2000"));
    EXPECT_EQ(Combo("portCombo")->currentText(), QStringLiteral("COM2"));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(AutoSetPageTest, ASuccessfulTestShowsTheReadingRemembersThePortAndKeepsItOpen)
{
    // Port 0 is remembered so that a saved 2 can only come from the test, and the model name
    // checks that the rest of the entry is written unchanged.
    ConfigData().localEntry.nrComForKeithley2000 = 0;
    ConfigData().localEntry.nameOfModel = QStringLiteral("MPL-R11");
    page.show();
    Combo("portCombo")->setCurrentIndex(0);
    EXPECT_TRUE(MeterPane().CommunicationTest());
    EXPECT_EQ(Field("reading"), QStringLiteral("1.2345600")) << "five decimals of the mantissa count";
    const LocalEntryRecord saved = SavedLocalEntry();
    EXPECT_EQ(saved.nrComForKeithley2000, kMeterPort);
    EXPECT_EQ(saved.nameOfModel, QStringLiteral("MPL-R11")) << "the whole entry is written";

    // Listing the ports again when the page comes back must leave the flows the meter's line.
    ShowPageAgain();
    double value = 0.0;
    // Reading through the host's manager after the ports are relisted proves the port was kept
    // open and still talks to the meter on port 2.
    ASSERT_TRUE(ReadMeterValue(host.meter, value));
    EXPECT_DOUBLE_EQ(value, 1.23456);
    EXPECT_EQ(host.meter.PortNumber(), kMeterPort);

    Child<QPushButton>(MeterPane(), "autoCalButton")->click();
    EXPECT_EQ(host.assistantShown, 1);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(AutoSetPageTest, AFailedTestAsksBeforeTheAssistantOpens)
{
    // The meter stops answering, so the test fails without a reading.
    meter->WithEngine([](DeviceEngine& engine) {
        QString error;
        engine.SetFault({Fault::NoReply, 0, 0}, &error);
    });
    page.show();
    // Answering No to the continue question keeps the assistant closed; the second click answers
    // Yes and opens it.
    messages.QueueAnswers({MsgAnswer::No});
    Child<QPushButton>(MeterPane(), "autoCalButton")->click();
    EXPECT_EQ(host.assistantShown, 0);
    const QStringList expected{"error|通讯失败", "MyMultimeter|万用表通讯失败！",
                               "info|通讯测试未通过，此时运行自动标定流程可能会失败，是否继续？"};
    EXPECT_EQ(messages.Texts(), expected);
    EXPECT_EQ(messages.Messages().last().buttons, MsgButtons::YesNo);
    EXPECT_TRUE(Field("reading").isEmpty());
    EXPECT_FALSE(QFileInfo::exists(LocalEntryPath())) << "nothing remembered after a failed test";

    messages.QueueAnswers({MsgAnswer::Yes});
    Child<QPushButton>(MeterPane(), "autoCalButton")->click();
    EXPECT_EQ(host.assistantShown, 1);
}

TEST_F(AutoSetPageTest, MissingSettingsOrPortsFailTheTestWithTheirMessages)
{
    struct Case {
        const char* name;
        QList<SerialPortTypeRecord> portTypes;
        bool unplugMeters;
        QStringList texts;
        const char* baudRate;
    };
    // The cases share one fixture and run in order, so the meters hung up in the last case stay
    // hung up; only that case keeps the Keithley port type, which is why its baud rate still shows
    // 9600.
    const Case cases[] = {
        {"no port types", {}, false,
         {"error|找不到通讯口协议类型，请检查FramXml文件是否正确！", "error|没有选定可用的串口"},
         ""},
        {"no multimeter port type", {PortType("COMforRegular")}, false,
         {"error|找不到当前型号对应的通讯口协议类型，请检查ModelXml文件中型号信息是否正确！",
          "error|没有选定可用的串口"},
         ""},
        {"no port found", {PortType("COMforKeithley2000")}, true, {"error|没有选定可用的串口"}, "9600"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        ConfigData().serialPortTypes = c.portTypes;
        if (c.unplugMeters) {
            meter->HangUp();
            otherMeter->HangUp();
        }
        ShowPageAgain();
        EXPECT_FALSE(MeterPane().CommunicationTest());
        EXPECT_EQ(messages.Texts(), c.texts);
        EXPECT_TRUE(PortItems().isEmpty());
        EXPECT_EQ(Field("baudRate"), QString::fromLatin1(c.baudRate));
    }
}

TEST_F(AutoSetPageTest, AMeterUnpluggedAfterListingFailsToOpen)
{
    page.show();
    // The port is listed while the meter is there, then hung up, so the failure comes from opening
    // the port, not from listing it.
    meter->HangUp();
    EXPECT_FALSE(MeterPane().CommunicationTest());
    EXPECT_EQ(messages.Texts(), QStringList{"Tessel|串口初始化失败!"});
}

TEST_F(AutoSetPageTest, PanesAreMadeAnewAtEveryStartOfCommunication)
{
    // Through the workspace interface, as a start of communication calls it: clearing deletes the
    // panes, and building twice must not leave duplicates.
    CWorkspace& workspace = page;
    QPointer<AutoSetZorvMultimeterDlg> first = page.MultimeterPane();
    workspace.ClearModelPages();
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(page.UdpSetPane(), nullptr);
    workspace.BuildModelPages();
    workspace.BuildModelPages();
    EXPECT_EQ(page.findChildren<AutoSetZorvMultimeterDlg*>().size(), 1);
    EXPECT_EQ(page.findChildren<AutoSetZorvUdpSetDlg*>().size(), 1);
}

// ---- UDP settings pane ----

const QHostAddress kLoopback(QHostAddress::LocalHost);

// Binding to port 0 lets the system choose a free port; the probe releases it when it goes out of
// scope, so the caller can bind it next.
int FreeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::AnyIPv4, 0);
    return probe.localPort();
}

class UdpSetPaneTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The station listens on loopback at a system-chosen port, and the link is aimed at it and
        // opened before the panes are created, so the pane shows these addresses.
        ASSERT_TRUE(station.bind(kLoopback, 0));
        host.link.remoteAddress = QStringLiteral("127.0.0.1");
        host.link.remotePort = station.localPort();
        host.link.localPort = FreeUdpPort();
        ASSERT_TRUE(host.link.Open());
        ConfigData().localEntry = LocalEntryRecord();
        ConfigData().localEntry.nameOfSeries = QStringLiteral("Maple");
        page.CreatePanes();
        page.show();
        messages.Clear(); // the multimeter pane's, which has no port types here
    }

    AutoSetZorvUdpSetDlg& Pane() const { return *page.UdpSetPane(); }
    QLineEdit* Edit(const char* name) const { return Child<QLineEdit>(Pane(), name); }
    QString Address(const char* control) const { return Child<CIpAddressCtrl>(Pane(), control)->Address(); }
    void TypeSettings(const QString& stationAddress, int myPort, int stationPort)
    {
        Child<CIpAddressCtrl>(Pane(), "stationAddress")->SetAddress(stationAddress);
        Edit("myPort")->setText(QString::asprintf("%d", myPort));
        Edit("stationPort")->setText(QString::asprintf("%d", stationPort));
    }
    void Click(const char* name) { Child<QPushButton>(Pane(), name)->click(); }

    ConfigDataGuard config;
    TemporaryInstallation installation;
    MessageRecorder messages;
    QUdpSocket station;
    FakeAutoCalHost host;
    CAutoSetDlg page{host};
};

TEST_F(UdpSetPaneTest, ShowsTheLinksAddresses)
{
    EXPECT_EQ(Address("stationAddress"), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(Edit("myPort")->text(), QString::number(host.link.localPort));
    EXPECT_EQ(Edit("stationPort")->text(), QString::number(station.localPort()));
    EXPECT_EQ(Address("myAddress"), host.link.localAddressText);
}

TEST_F(UdpSetPaneTest, ChangedSettingsReopenTheLinkAndAreRememberedForTheNextStart)
{
    // A fresh port differs from the one the link already holds, so the new local port can only
    // come from the apply.
    const int newPort = FreeUdpPort();
    TypeSettings(QStringLiteral("127.0.0.1"), newPort, station.localPort());
    Click("applyButton");
    EXPECT_EQ(messages.Texts(), QStringList{"MyUdp|IP、端口设置成功！"});
    EXPECT_EQ(host.link.localPort, newPort);

    const LocalEntryRecord saved = [] {
        LocalEntryRecord record;
        EXPECT_TRUE(ReadLocalEntry(QStringLiteral("ConfigFile/ConfigXML/LocalEntry.xml"), record));
        return record;
    }();
    EXPECT_EQ(saved.extendIP, QStringLiteral("127.0.0.1"));
    EXPECT_EQ(saved.myPort, newPort);
    EXPECT_EQ(saved.extendPort, static_cast<int>(station.localPort()));
    EXPECT_EQ(saved.nameOfSeries, QStringLiteral("Maple"));

    // The re-opened link takes the station's datagrams; the pane shows the raw text.
    QSignalSpy passedOn(&host, &FakeAutoCalHost::udpDatagramReceived);
    // Sent to the new port, the datagram only arrives if the link was really reopened there; the
    // spy waits up to five seconds for the host to pass it on.
    station.writeDatagram(ToAnsi(QStringLiteral("<Step>原文</Step>")), kLoopback, static_cast<quint16>(newPort));
    ASSERT_TRUE(passedOn.wait(5000));
    EXPECT_EQ(Child<QPlainTextEdit>(Pane(), "receivedText")->toPlainText(), QStringLiteral("<Step>原文</Step>"));
}

TEST_F(UdpSetPaneTest, SettingsThatDoNotWorkAreNotRemembered)
{
    QUdpSocket blocker;
    // DontShareAddress keeps this port exclusive, so binding the link to it fails and yields the
    // bind message before the general one.
    ASSERT_TRUE(blocker.bind(QHostAddress::AnyIPv4, 0, QAbstractSocket::DontShareAddress));
    struct Case {
        const char* name;
        int myPort;
        int stationPort;
        QStringList texts;
    };
    // Port 0 and the ports beyond 65535 fail before any bind is tried, so they show only the
    // general failure message.
    const Case cases[] = {
        {"local port in use", blocker.localPort(), 53453, {"MyUdp|绑定失败！", "MyUdp|IP、端口设置失败！"}},
        {"no port", 0, 53453, {"MyUdp|IP、端口设置失败！"}},
        {"beyond 16 bits", 70000, 53453, {"MyUdp|IP、端口设置失败！"}},
        {"station port beyond 16 bits", 4915, 65536, {"MyUdp|IP、端口设置失败！"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        TypeSettings(QStringLiteral("127.0.0.1"), c.myPort, c.stationPort);
        Click("applyButton");
        EXPECT_EQ(messages.Texts(), c.texts);
        EXPECT_EQ(messages.Messages().last().icon, MsgIcon::Error);
        // Nothing is saved on any failure, since the installation folder starts empty and stays
        // so.
        EXPECT_FALSE(QFileInfo::exists(LocalEntryPath()));
    }
}

TEST_F(UdpSetPaneTest, TestTextGoesToTheStationAndTheConsoleButtonOpensTheConsole)
{
    Child<QPlainTextEdit>(Pane(), "sendText")->setPlainText(QStringLiteral("测试 DI610VOve"));
    Click("sendButton");
    // The datagram may already be waiting; otherwise wait up to five seconds.
    if (!station.hasPendingDatagrams())
        station.waitForReadyRead(5000);
    QByteArray datagram(100, '\0');
    // readDatagram returns -1 on failure; clamping at 0 empties the buffer so the comparison fails
    // instead of truncating to a negative size.
    datagram.truncate(std::max<qint64>(station.readDatagram(datagram.data(), datagram.size()), 0));
    EXPECT_EQ(datagram, ToAnsi(QStringLiteral("测试 DI610VOve")));

    Click("consoleButton");
    EXPECT_EQ(host.udpAssistantShown, 1);
}

} // namespace

namespace {

TEST(IpAddressCtrl, ShowsDottedAddressesAndReadsBlankFieldsAsZero)
{
    // Blank and non-dotted text both read back as 0.0.0.0.
    const struct {
        const char* shown;
        const char* read;
    } cases[] = {
        {"192.168.1.10", "192.168.1.10"},
        {"0.0.0.0", "0.0.0.0"},
        {"", "0.0.0.0"},
        {"station.local", "0.0.0.0"},
    };
    CIpAddressCtrl control;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        control.SetAddress(QString::fromLatin1(c.shown));
        EXPECT_EQ(control.Address(), QString::fromLatin1(c.read));
    }
    // The last case left every field at zero, so only the fourth field, typed as 300, shows in the
    // result, read back as 255.
    control.findChild<QLineEdit*>(QStringLiteral("field3"))->setText(QStringLiteral("300"));
    EXPECT_EQ(control.Address(), QStringLiteral("0.0.0.255"));
}

} // namespace
