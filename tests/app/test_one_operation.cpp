// One device operation at a time, on the bench: what a technician or the test station does
// while an operation waits for the device is refused or waits its turn, and nothing the
// operation uses is replaced under it.
#include "AutoAssisUdpDlg.h"
#include "AutoAssistantDlg.h"
#include "AutoSetZorvMultimeterDlg.h"
#include "AutoSetZorvUdpSetDlg.h"
#include "CAutoSetDlg.h"
#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CMySettingDlgST.h"
#include "CTesselDlg.h"
#include "CUdpLink.h"
#include "CodePage.h"
#include "ConfigDlg.h"
#include "DemoBench.h"
#include "DeviceOperation.h"
#include "MapleFamily.h"
#include "ModelSelectDlg.h"
#include "SettingDlg.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

const QString kMapleSeries = QStringLiteral("Maple 温度隔离器");
const QString kCedarSeries = QStringLiteral("Cedar 安全温度变送器");
const QHostAddress kLoopback(QHostAddress::LocalHost);
// This is the exact caption-and-text entry that the recorder holds when an action is refused
// because another device operation is running.
const QString kBusy = QStringLiteral("Info|Another device operation is running, please wait");

// Binding to port 0 lets the system choose an unused port. The probe socket closes when it goes
// out of scope, so the port is free to bind again, though nothing reserves it in the meantime.
quint16 FreeUdpPort()
{
    QUdpSocket probe;
    probe.bind(kLoopback, 0);
    return probe.localPort();
}

// Builds one Step datagram in the station's XML layout, encoded with ToAnsi. The target and the
// value default to empty for actions that need neither.
QByteArray Command(const char* label, const char* region, const char* action, const char* target = "",
                   const char* value = "")
{
    return ToAnsi(QString::asprintf("<Step><CommandStr>%s</CommandStr><region>%s</region><actionCommand>%s"
                                    "</actionCommand><targetObject>%s</targetObject><valueRecv>%s</valueRecv></Step>",
                                    label, region, action, target, value));
}

// Returns the text between the first opening tag and the first closing tag. For an empty reply, or
// one without the closing tag, end is -1 and below start, so the result is "<missing>" rather than
// a fragment.
QString Element(const QString& reply, const char* name)
{
    const QString open = QStringLiteral("<%1>").arg(QLatin1String(name));
    const qsizetype start = reply.indexOf(open) + open.size();
    const qsizetype end = reply.indexOf(QStringLiteral("</%1>").arg(QLatin1String(name)));
    return end < start ? QStringLiteral("<missing>") : reply.mid(start, end - start);
}

// Finds the page by its name in the main window's page list. dynamic_cast yields null when that
// entry is not a CAutoSetDlg, and callers assert on that.
CAutoSetDlg* AutoSetPageOf(CTesselDlg& main)
{
    return dynamic_cast<CAutoSetDlg*>(main.Pages().value(main.PageIndex(QStringLiteral("AutoSetDlg"))).page);
}

// The factory bench with the remote control running and a test station on the loopback.
class RemoteControl : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(StartOn(DemoBench::Family::Maple, kMapleSeries, QStringLiteral("MPL-R11"))); }

    // The order matters. The bench and the station socket come first, so the link can be pointed
    // at the station's port and given a free local port before it is opened. Only then is remote
    // control switched on in the assistant. It returns false at the first failure, and SetUp turns
    // that into a fatal assertion.
    bool StartOn(DemoBench::Family family, const QString& series, const QString& model)
    {
        if (!bench.Start(family, series, model) || !station.bind(kLoopback, 0))
            return false;
        CUdpLink& link = bench.Main().UdpLink();
        link.remoteAddress = QStringLiteral("127.0.0.1");
        link.remotePort = station.localPort();
        link.localPort = FreeUdpPort();
        if (!link.Open())
            return false;
        bench.Main().ShowUdpAssistant();
        bench.Main().UdpAssistant()->ToggleRemoteControl();
        return true;
    }

    void Send(const QByteArray& datagram)
    {
        // The datagram goes to the link's local port on the loopback, which is where the program
        // listens for station commands.
        station.writeDatagram(datagram, kLoopback, static_cast<quint16>(bench.Main().UdpLink().localPort));
    }
    // The next reply, or empty when none comes within the time.
    QString NextReply(int timeoutMs = 5000)
    {
        if (!QTest::qWaitFor([this] { return station.hasPendingDatagrams(); }, timeoutMs))
            return QString();
        // A 4000-byte buffer holds one reply; Qt drops any longer tail. A failed read returns -1,
        // which is clamped to 0 so the reply comes back empty instead of the truncate getting a
        // negative size.
        QByteArray datagram(4000, '\0');
        datagram.truncate(std::max<qint64>(station.readDatagram(datagram.data(), datagram.size()), 0));
        return FromAnsi(datagram);
    }
    QStringList Replies(int count)
    {
        QStringList labels;
        for (int k = 0; k < count; ++k)
            labels << Element(NextReply(), "CommandStr");
        return labels;
    }
    DemoBench bench;
    QUdpSocket station;
};

} // namespace

TEST(OneOperation, StartOfCommunicationDuringADownloadIsRefusedAndThePagesStay)
{
    DemoBench bench;
    ASSERT_TRUE(bench.Start(DemoBench::Family::Maple, kMapleSeries, QStringLiteral("MPL-R11")));
    ConfigDlg& config = *bench.Main().ConfigPage();
    // An upload first fills the configuration pages; their pointers are kept to check later that
    // the refused upload did not rebuild them.
    config.OnUpload();
    const QList<CMyDlgST*> pages = config.Pages();
    // The first replies of the download come late: the start is pressed while one is awaited.
    bench.Device().WithEngine([](DeviceEngine& engine) { engine.SetFault({Fault::LateReply, 150, 2}, nullptr); });
    ModelSelectDlg& selection = *bench.Main().ModelSelectPage();
    bool startButtonEnabled = true;
    bool uploadButtonEnabled = true;
    bool started = true;
    // The click below runs the download to its end inside its own event loop. This timer fires
    // while the late replies hold the download, so it samples both buttons and tries both start
    // and upload mid-operation.
    QTimer::singleShot(50, &config, [&] {
        startButtonEnabled = selection.StartButton()->isEnabled();
        uploadButtonEnabled = config.UploadButton()->isEnabled();
        started = bench.Main().StartCommunication();
        config.OnUpload();
    });
    config.DownloadButton()->click();

    EXPECT_FALSE(startButtonEnabled);
    EXPECT_FALSE(uploadButtonEnabled);
    EXPECT_FALSE(started);
    // Only one busy entry is recorded, although both the start and the upload were tried.
    EXPECT_EQ(bench.messages.Texts(), QStringList{kBusy});
    EXPECT_EQ(config.Pages(), pages);
    EXPECT_EQ(config.StatusLine()->text(), QStringLiteral("Parameter Download Complete!"))
        << "the download went on to its end; the upload asked for meanwhile was refused";
    EXPECT_TRUE(selection.StartButton()->isEnabled());
    EXPECT_TRUE(config.UploadButton()->isEnabled());
    EXPECT_TRUE(bench.Main().StartCommunication()) << "and works once the download has ended";
}

// What would replace pages, panes or the socket is refused while any operation uses them,
// and logged as the fault it would be.
TEST(OneOperation, NothingAnOperationMayUseIsReplacedUnderIt)
{
    DemoBench bench;
    ASSERT_TRUE(bench.Start(DemoBench::Family::Cedar, kCedarSeries, QStringLiteral("CDR-R1")));
    CTesselDlg& main = bench.Main();
    CAutoSetDlg* autoSet = AutoSetPageOf(main);
    ASSERT_NE(autoSet, nullptr);
    const QList<CMyDlgST*> configPages = main.ConfigPage()->Pages();
    const QPointer<CMySettingDlgST> calibrationPage = main.SettingPage()->CurrentPage();
    const QPointer<AutoSetZorvMultimeterDlg> meterPane = autoSet->MultimeterPane();
    ASSERT_NE(calibrationPage, nullptr);
    ASSERT_NE(meterPane, nullptr);
    {
        // The named operation is held for this block. Every clear and build below must be refused,
        // and so must reopening the socket, so the objects captured above must survive unchanged.
        const DeviceOperation step("station command");
        main.ConfigPage()->ClearModelPages();
        main.SettingPage()->ClearModelPages();
        autoSet->ClearModelPages();
        main.ConfigPage()->BuildModelPages();
        main.SettingPage()->BuildModelPages();
        autoSet->BuildModelPages();
        EXPECT_FALSE(main.UdpLink().Open());
    }
    EXPECT_EQ(main.ConfigPage()->Pages(), configPages);
    EXPECT_EQ(main.SettingPage()->CurrentPage(), calibrationPage.data());
    // A QPointer turns null when its object is deleted. A non-null pointer that still equals the
    // current pane shows the pane was neither destroyed nor replaced.
    EXPECT_FALSE(meterPane.isNull());
    EXPECT_EQ(autoSet->MultimeterPane(), meterPane.data());
}

TEST(OneOperation, ClosingTheWindowDuringAnOperationClosesItOnceTheOperationHasEnded)
{
    DemoBench bench;
    ASSERT_TRUE(bench.Start(DemoBench::Family::Maple, kMapleSeries, QStringLiteral("MPL-R11")));
    CTesselDlg& main = bench.Main();
    main.show();
    {
        // While the operation is held, close() returns false. The short wait gives the event loop
        // a chance to show any close that slipped through.
        const DeviceOperation download("download");
        EXPECT_FALSE(main.close());
        QTest::qWait(20);
        EXPECT_TRUE(main.isVisible());
        EXPECT_NE(main.DeviceManager().Port().CurrentState(), CSerialPort::State::Closed) << "still in use";
    }
    // Ending the operation's scope lets the deferred close go ahead on its own within 5 s, and the
    // device port is released.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main.isVisible(); }, 5000));
    EXPECT_EQ(main.DeviceManager().Port().CurrentState(), CSerialPort::State::Closed);
}

TEST_F(RemoteControl, DatagramsDuringAWaitStepAreAnsweredAfterItAndTheLinkStaysAwake)
{
    QUdpSocket stranger;
    ASSERT_TRUE(stranger.bind(QHostAddress(QStringLiteral("127.0.0.2")), 0));
    // The station's Wait lasts 300 ms. At 100 ms the stranger's command and the station's read
    // arrive during it, and they must be answered only after the Wait with statusCode 1 has
    // replied.
    Send(Command("wait", "Null", "Wait", "", "300"));
    QTimer::singleShot(100, &bench.Main(), [&] {
        stranger.writeDatagram(Command("stranger", "Null", "Wait", "", "0"), kLoopback,
                               static_cast<quint16>(bench.Main().UdpLink().localPort));
        Send(Command("read id", "Config", "UploadToData", "DevID"));
    });
    const QString first = NextReply();
    EXPECT_EQ(Element(first, "CommandStr"), QStringLiteral("wait"));
    EXPECT_EQ(Element(first, "statusCode"), QStringLiteral("1"));
    const QString second = NextReply();
    EXPECT_EQ(Element(second, "CommandStr"), QStringLiteral("read id"));
    EXPECT_EQ(Element(second, "statusCode"), QStringLiteral("2"));
    EXPECT_EQ(Element(second, "valueSend"), QStringLiteral("240307"));

    // A later command still gets a reply, which shows the link kept receiving. The 200 ms of
    // silence that follow show the stranger's datagram was dropped rather than queued behind it.
    Send(Command("later", "Config", "UploadToData", "DevID"));
    EXPECT_EQ(Element(NextReply(), "CommandStr"), QStringLiteral("later"));
    EXPECT_TRUE(NextReply(200).isEmpty()) << "the stranger's command was never run";
    EXPECT_TRUE(bench.messages.Texts().isEmpty()) << bench.messages.Texts().join(u'\n').toStdString();
}

TEST_F(RemoteControl, ABurstOfCommandsIsAnsweredCommandByCommandInOrder)
{
    QStringList sent;
    // All twenty commands are sent back to back, without waiting for replies; labels 0 to 19 must
    // come back in that order.
    for (int k = 0; k < 20; ++k) {
        const QByteArray label = QByteArray::number(k);
        Send(Command(label.constData(), "Config", "UploadToData", "DevID"));
        sent << QString::fromLatin1(label);
    }
    EXPECT_EQ(Replies(20), sent);
}

// A manual download holds the line: the station's command waits for its end, and then
// writes only its own parameter.
TEST_F(RemoteControl, ACommandDuringAManualDownloadRunsAfterIt)
{
    ConfigDlg& config = *bench.Main().ConfigPage();
    config.OnUpload();
    bench.Device().WithEngine([](DeviceEngine& engine) { engine.SetFault({Fault::LateReply, 150, 2}, nullptr); });
    // The station's write arrives while the late replies hold the manual download. OnDownload
    // returns only at its end, and the station's reply is read after that.
    QTimer::singleShot(50, &config,
                       [this] { Send(Command("range", "Config", "DownloadFromData", "TemUpperCH1", "120")); });
    config.OnDownload();
    EXPECT_EQ(config.StatusLine()->text(), QStringLiteral("Parameter Download Complete!"));
    const QString reply = NextReply();
    EXPECT_EQ(Element(reply, "CommandStr"), QStringLiteral("range"));
    EXPECT_EQ(Element(reply, "statusCode"), QStringLiteral("2"));
    // The value 120 sent by the station appears in the register as 120 + 300 = 420, and that is
    // checked instead of the raw number.
    EXPECT_EQ(bench.DeviceValue(MapleFamily::kUpperCH1, 1), 120u + 300u);
}

TEST_F(RemoteControl, NewAddressesDuringACommandAreRefusedAndTheCommandIsAnswered)
{
    AutoSetZorvUdpSetDlg* pane = AutoSetPageOf(bench.Main())->UdpSetPane();
    ASSERT_NE(pane, nullptr);
    auto* apply = pane->findChild<QPushButton*>(QStringLiteral("applyButton"));
    bool applyEnabled = true;
    // At 100 ms the station's 300 ms Wait is running. The apply button is sampled then, and
    // ApplySettings is tried and must be refused with the busy entry.
    QTimer::singleShot(100, pane, [&] {
        applyEnabled = apply->isEnabled();
        pane->ApplySettings();
    });
    Send(Command("wait", "Null", "Wait", "", "300"));
    EXPECT_EQ(Element(NextReply(), "CommandStr"), QStringLiteral("wait"));
    EXPECT_FALSE(applyEnabled);
    EXPECT_EQ(bench.messages.Texts(), QStringList{kBusy});
    EXPECT_TRUE(apply->isEnabled());
    // A later command is still answered, so the link kept its old addresses after the refused
    // apply.
    Send(Command("after", "Null", "Wait", "", "0"));
    EXPECT_EQ(Element(NextReply(), "CommandStr"), QStringLiteral("after"));
}

// The station's Wait that arrives during the flow's Wait waits its turn: stopping the flow
// is not held up by it, and the stop button ends it too once it runs.
TEST_F(RemoteControl, ARemoteWaitDuringAFlowsWaitWaitsItsTurnAndStopEndsEach)
{
    // Both flow steps wait 60 s, so only the stop can bring RunAll back within the 10 s bound.
    AutoSetStep wait;
    wait.CommandStr = QStringLiteral("flow wait");
    wait.region = QStringLiteral("Null");
    wait.actionCommand = QStringLiteral("Wait");
    wait.valueRecv = QStringLiteral("60000");
    ConfigData().currentSteps = {wait, wait};
    bench.Main().ShowAssistant();
    AutoAssistantDlg& assistant = *bench.Main().Assistant();

    // The remote Wait arrives at 50 ms, inside the flow's first Wait, and the stop comes at 200
    // ms. RunAll returning quickly shows that the queued remote Wait did not delay the stop.
    QTimer::singleShot(50, &assistant, [this] { Send(Command("remote wait", "Null", "Wait", "", "60000")); });
    QTimer::singleShot(200, &assistant, [&] { assistant.Stop(); });
    QElapsedTimer clock;
    clock.start();
    assistant.RunAll();
    EXPECT_LT(clock.elapsed(), 10000);
    EXPECT_EQ(assistant.findChild<QLabel*>(QStringLiteral("status"))->text(), QStringLiteral("自动标定流程已停止"));
    EXPECT_FALSE(station.hasPendingDatagrams()) << "the station's Wait has not run inside the flow's";

    // The technician presses stop again once the station's Wait runs.
    QTimer stopper;
    // This timer checks every 20 ms and stops only when the running operation is the station
    // command, so the second stop ends the remote Wait and not something else.
    QObject::connect(&stopper, &QTimer::timeout, &assistant, [&] {
        if (DeviceOperation::RunningName() == QStringLiteral("station command"))
            assistant.Stop();
    });
    stopper.start(20);
    const QString reply = NextReply(10000);
    EXPECT_EQ(Element(reply, "CommandStr"), QStringLiteral("remote wait"));
    EXPECT_EQ(Element(reply, "statusCode"), QStringLiteral("1"));
    EXPECT_LT(clock.elapsed(), 20000);
}

// The window is closed while a station command waits: the command ends and is answered, the
// window closes once it has, and the commands queued behind it are dropped with the console;
// none of them opens the released port again.
TEST_F(RemoteControl, ClosingTheWindowDropsTheQueuedCommandsAndLeavesThePortsClosed)
{
    CTesselDlg& main = bench.Main();
    main.show();
    bool closedAtOnce = true;
    // At 100 ms, during the 60 s Wait, two more commands are queued, and 100 ms after that the
    // window is asked to close.
    QTimer::singleShot(100, &main, [&] {
        Send(Command("read id", "Config", "UploadToData", "DevID"));
        Send(Command("write", "Config", "DownloadFromData", "TemUpperCH1", "120"));
        QTimer::singleShot(100, &main, [&] { closedAtOnce = main.close(); });
    });
    Send(Command("wait", "Null", "Wait", "", "60000"));

    // NextReply waits at most 5 s, so the 60 s Wait must have been ended by the close for its
    // reply to arrive here.
    const QString reply = NextReply();
    EXPECT_FALSE(closedAtOnce) << "closing waits for the command";
    EXPECT_EQ(Element(reply, "CommandStr"), QStringLiteral("wait"));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !main.isVisible(); }, 5000));
    // Half a second with no reply shows that neither queued command ran. The register not holding
    // 420 below confirms that the write was dropped.
    EXPECT_TRUE(NextReply(500).isEmpty()) << "no queued command ran after the window closed";
    EXPECT_TRUE(DeviceOperation::IsIdle());
    EXPECT_EQ(main.DeviceManager().Port().CurrentState(), CSerialPort::State::Closed);
    EXPECT_EQ(main.MeterManager().Port().CurrentState(), CSerialPort::State::Closed);
    EXPECT_NE(bench.DeviceValue(MapleFamily::kUpperCH1, 1), 120u + 300u) << "the queued write never reached the device";
}
