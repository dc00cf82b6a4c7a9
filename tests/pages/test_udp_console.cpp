// The remote-control console over the loopback interface, with a test station socket and a
// fake main window executing the commands.
#include "AutoAssisUdpDlg.h"
#include "CMyListBox.h"
#include "CodePage.h"
#include "DeviceOperation.h"
#include "Language.h"
#include "MessageRecorder.h"
#include "test_autocal_fake_host.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QUdpSocket>

#include <gtest/gtest.h>

namespace {

using namespace autocal_test;

// Every socket in these tests binds and sends on this address only, so the station, the console
// link and the probe stay on the local machine.
const QHostAddress kLoopback(QHostAddress::LocalHost);

// Binding to port 0 lets the system pick a free port, which is read back; the probe then goes out
// of scope and releases the port so the host link can bind it next.
int FreeUdpPort()
{
    QUdpSocket probe;
    probe.bind(kLoopback, 0);
    return probe.localPort();
}

// Collects each row's text in display order; an empty list gives an empty QStringList, which the
// tests compare against directly.
QStringList Lines(const QListWidget& list)
{
    QStringList lines;
    for (int row = 0; row < list.count(); ++row)
        lines << list.item(row)->text();
    return lines;
}

// Logged in this order when a click starts the remote control; with the greeting line before them
// they make six log lines, which is why later tests skip the first six with mid(6).
const QStringList kStartLines{"插入栓注水...完成", "进行神经连接...完成", "思考形态设定为火星文", "作战控制连线已完成！",
                              "待命..."};
// Logged in this order when a click stops the remote control; tests match them against the last
// three log lines.
const QStringList kStopLines{"作战终了...", "已断开控制连线", "德玛西亚万岁！"};

// Fields are built in declaration order, so the config guard and the message recorder exist before
// the host and the console use them.
class UdpConsoleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The station binds first so that its port is known and can be given to the host as the
        // remote end.
        ASSERT_TRUE(station.bind(kLoopback, 0));
        host.link.remoteAddress = QStringLiteral("127.0.0.1");
        host.link.remotePort = station.localPort();
        // The host's own port has to be known before Open, because the station sends to it by
        // number.
        host.link.localPort = FreeUdpPort();
        ASSERT_TRUE(host.link.Open());
        // Built only after the link is open, with the fake main window as its Qt parent, so the
        // fixture never deletes it.
        console = new AutoAssisUdpDlg(host, &host.window);
    }

    // The station sends a datagram; returns once the main window has passed it on and the
    // console has done with it.
    void Deliver(const QByteArray& datagram)
    {
        // The spy is made before the datagram goes out, so a quick emission is not missed.
        QSignalSpy passedOn(&host, &FakeAutoCalHost::udpDatagramReceived);
        station.writeDatagram(datagram, kLoopback, static_cast<quint16>(host.link.localPort));
        ASSERT_TRUE(passedOn.wait(5000));
        // The signal only says the window passed the datagram on; waiting until the device
        // operation is idle is what lets a test check the command's effects. Each wait fails the
        // test after five seconds.
        ASSERT_TRUE(QTest::qWaitFor([] { return DeviceOperation::IsIdle(); }, 5000));
    }
    QString StationReceives()
    {
        // An empty string means nothing came within five seconds, and a test expecting a reply
        // then fails on its comparison.
        if (!QTest::qWaitFor([this] { return station.hasPendingDatagrams(); }, 5000))
            return QString();
        // A datagram longer than 2000 bytes is cut to that size; a negative size from a failed
        // read is clamped to zero, so left() gives an empty array.
        QByteArray datagram(2000, '\0');
        const qint64 size = station.readDatagram(datagram.data(), datagram.size());
        return FromAnsi(datagram.left(std::max<qint64>(size, 0)));
    }
    QPushButton* ToggleButton() const { return Child<QPushButton>(*console, "toggleButton"); }
    QStringList Log() const { return Lines(*Child<CMyListBox>(*console, "log")); }
    QStringList Fields() const { return Lines(*Child<QListWidget>(*console, "fields")); }
    // From the stopped state a single click starts the remote control and logs kStartLines.
    void OpenAndStart()
    {
        console->ShowWindow();
        ToggleButton()->click();
    }

    ConfigDataGuard config;
    MessageRecorder messages;
    QUdpSocket station;
    FakeAutoCalHost host;
    AutoAssisUdpDlg* console = nullptr;
};

TEST_F(UdpConsoleTest, StartAndStopLogTheirLinesAndSwapTheCaption)
{
    console->ShowWindow();
    EXPECT_EQ(console->windowTitle(), QStringLiteral("Udp程控小助手"));
    // Opening the window shows the greeting as the only log line before anything is started.
    EXPECT_EQ(Log(), QStringList{"请点击开始按钮！"});
    EXPECT_EQ(ToggleButton()->text(), QStringLiteral("开始udp程控"));

    ToggleButton()->click();
    EXPECT_TRUE(console->IsRunning());
    EXPECT_EQ(Log(), QStringList{"请点击开始按钮！"} + kStartLines);
    EXPECT_EQ(ToggleButton()->text(), QStringLiteral("断开udp程控"));

    ToggleButton()->click();
    EXPECT_FALSE(console->IsRunning());
    EXPECT_EQ(Log(), QStringList{"请点击开始按钮！"} + kStartLines + kStopLines);
    EXPECT_EQ(ToggleButton()->text(), QStringLiteral("开始udp程控"));
}

TEST_F(UdpConsoleTest, CommandsAreExecutedAndAnsweredAndMissingFieldsComeFromTheCommandBefore)
{
    // The runner stands in for the main window's step execution: it fills the answer value and
    // returns the status, which the reply below carries as statusCode 2.
    host.runner = [](AutoSetStep& step) {
        step.valueSend = QStringLiteral("4.0001");
        return kStepDoneWithData;
    };
    OpenAndStart();
    // The command is sent in the ANSI code page; the request names the model modelName.
    Deliver(ToAnsi(QStringLiteral("<Step><CommandStr>读输出</CommandStr><modelName>MPL-R11</modelName>"
                                  "<region>SettingGetValue</region><actionCommand>GetValueToData</actionCommand>"
                                  "<targetObject>Out1</targetObject><valueRecv>5</valueRecv>"
                                  "<timeStamp>10:00</timeStamp></Step>")));
    // The reply is the whole step written back as indented XML: modelName returns as nameOfModel,
    // and valueSend and statusCode are added from the runner's result.
    EXPECT_EQ(StationReceives(), QStringLiteral("<Step>\n"
                                                "    <CommandStr>读输出</CommandStr>\n"
                                                "    <nameOfModel>MPL-R11</nameOfModel>\n"
                                                "    <region>SettingGetValue</region>\n"
                                                "    <actionCommand>GetValueToData</actionCommand>\n"
                                                "    <targetObject>Out1</targetObject>\n"
                                                "    <valueRecv>5</valueRecv>\n"
                                                "    <valueSend>4.0001</valueSend>\n"
                                                "    <statusCode>2</statusCode>\n"
                                                "    <timeStamp>10:00</timeStamp>\n"
                                                "</Step>\n"));
    // mid(6) skips the greeting and the five start lines, leaving only what this one command
    // logged.
    EXPECT_EQ(Log().mid(6), (QStringList{"收到命令", "读输出,执行...", "操作成功，数据返回！"}));
    // The fields list shows each received field with its label, timeStamp included, but not the
    // valueSend the runner made.
    EXPECT_EQ(Fields(), (QStringList{"命令:读输出", "型号:MPL-R11", "界面:SettingGetValue", "动作:GetValueToData",
                                     "对象:Out1", "数据:5", "时间戳:10:00"}));

    // With no runner the fake host completes the step itself, and the reply carries statusCode 1.
    host.runner = nullptr;
    // Only actionCommand is sent, so region, targetObject and valueRecv must be filled from the
    // previous command.
    Deliver("<Step><actionCommand>UploadToData</actionCommand></Step>");
    ASSERT_EQ(host.executed.size(), 2);
    const AutoSetStep& second = host.executed[1];
    EXPECT_EQ(second.actionCommand, QStringLiteral("UploadToData"));
    EXPECT_EQ(second.region, QStringLiteral("SettingGetValue"));
    EXPECT_EQ(second.targetObject, QStringLiteral("Out1"));
    EXPECT_EQ(second.valueRecv, QStringLiteral("5"));
    const QString reply = StationReceives();
    EXPECT_TRUE(reply.contains(QStringLiteral("<actionCommand>UploadToData</actionCommand>"))) << reply.toStdString();
    // valueSend carries over as well, because neither this command nor a runner set it.
    EXPECT_TRUE(reply.contains(QStringLiteral("<valueSend>4.0001</valueSend>"))) << "left by the command before";
    EXPECT_TRUE(reply.contains(QStringLiteral("<statusCode>1</statusCode>")));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// While the remote control runs nobody watches the console: a failure goes to its log line,
// never into a box that would hold the commands behind it.
TEST_F(UdpConsoleTest, AFailedCommandIsAnsweredWithItsCodeAndLoggedWithoutABox)
{
    // 6 is the failure code whose text the log must show below.
    host.runner = [](AutoSetStep&) { return 6; };
    OpenAndStart();
    Deliver("<Step><CommandStr>Find</CommandStr><region>Config</region></Step>");
    EXPECT_TRUE(StationReceives().contains(QStringLiteral("<statusCode>6</statusCode>")));
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
    EXPECT_EQ(Log().last(), QStringLiteral("执行失败：没有找到操作对象！"));
}

TEST_F(UdpConsoleTest, AnUnreadableCommandIsLoggedWithoutABoxAndNotAnswered)
{
    OpenAndStart();
    // The XML breaks off, so parsing fails before anything is stored or executed.
    Deliver("<Step><region>Config</region><actionCommand>Down");
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
    // After the six opening lines, only the receipt and the parse error are logged.
    EXPECT_EQ(Log().mid(6), (QStringList{"收到命令", "命令解析错误！"}));
    EXPECT_TRUE(host.executed.isEmpty());
    // region is checked in the global config to show that none of the broken command's fields were
    // kept for the next command.
    EXPECT_TRUE(ConfigData().remoteCommand.region.isEmpty()) << "nothing of a broken command is taken";

    Deliver("<Step><CommandStr>second</CommandStr></Step>");
    // The unreadable command got no reply, so the first datagram waiting at the station belongs to
    // the second command.
    EXPECT_TRUE(StationReceives().contains(QStringLiteral("<CommandStr>second</CommandStr>")))
        << "the first reply the station gets is that of the second command";
}

// The commands the station sends right behind a failure (a failed step, an unreadable
// command) run at once, in order, with nobody to click a box away.
TEST_F(UdpConsoleTest, CommandsBehindAFailureRunAtOnceInOrder)
{
    // Each case gives the first datagram, the CommandStr of each reply the station should get in
    // order, and a line the log must contain.
    struct Case {
        const char* name;
        QByteArray first;
        QStringList replies;
        QString logged;
    };
    // The unreadable first command is never answered, so that case expects two replies instead of
    // three.
    const Case cases[] = {
        {"failed step", "<Step><CommandStr>first</CommandStr></Step>", {"first", "second", "third"},
         QStringLiteral("执行失败：没有找到操作对象！")},
        {"unreadable command", "<Step><CommandStr>first", {"second", "third"}, QStringLiteral("命令解析错误！")},
    };
    // Only the command named first fails, with code 6; the others finish normally.
    host.runner = [](AutoSetStep& step) { return step.CommandStr == QStringLiteral("first") ? 6 : kStepDone; };
    OpenAndStart();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        messages.Clear();
        // All three datagrams go out back to back without waiting, so the second and third queue
        // up while the first is handled.
        for (const QByteArray& datagram :
             {c.first, QByteArray("<Step><CommandStr>second</CommandStr></Step>"),
              QByteArray("<Step><CommandStr>third</CommandStr></Step>")})
            station.writeDatagram(datagram, kLoopback, static_cast<quint16>(host.link.localPort));
        QStringList replies;
        for (qsizetype k = 0; k < c.replies.size(); ++k) {
            const QString reply = StationReceives();
            // 12 is the length of "<CommandStr>", so start points just past the opening tag and
            // mid takes the text up to the closing tag.
            const qsizetype start = reply.indexOf(QStringLiteral("<CommandStr>")) + 12;
            replies << reply.mid(start, reply.indexOf(QStringLiteral("</CommandStr>")) - start);
        }
        EXPECT_EQ(replies, c.replies);
        EXPECT_TRUE(Log().contains(c.logged));
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
    }
}

// Stopping the remote control or closing the console while a command runs: that command is
// finished and answered, the ones behind it are dropped without a reply, and a stop says how
// many. After a stop a person has taken over, so a failure of the last command is shown.
TEST_F(UdpConsoleTest, StoppingOrClosingDropsTheCommandsNotYetStarted)
{
    // Each case names the button clicked while the first command runs, the lines the log must end
    // with and the message boxes recorded.
    struct Case {
        const char* name;
        const char* language;
        const char* button;
        QStringList lastLines;
        QStringList shown;
    };
    const QString failed = QStringLiteral("执行失败：没有找到操作对象！");
    // The drop line counts the second and third commands, so the count is 2, and it is printed in
    // the current language. The close case checks no log lines and expects no box.
    const Case cases[] = {
        {"stop", "", "toggleButton", kStopLines + QStringList{"已丢弃2条未执行的命令", failed}, {"info|没有找到操作对象！"}},
        {"stop in English", "English", "toggleButton",
         kStopLines + QStringList{"2 commands not yet executed were dropped", failed}, {"info|没有找到操作对象！"}},
        {"close", "", "exitButton", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty string gives the default texts; the language is left set between cases and is
        // cleared after the loop.
        g_strLanguage = QString::fromLatin1(c.language);
        messages.Clear();
        host.executed.clear();
        console->ShowWindow();
        // The same console serves every case, and a stop case leaves it stopped, so it is started
        // again only when it is not running.
        if (!console->IsRunning())
            ToggleButton()->click();
        // While the first command runs, the runner queues two more commands, waits 100 ms so that
        // they reach the host, then clicks the case's button and fails with code 6.
        host.runner = [&](AutoSetStep& step) {
            if (step.CommandStr != QStringLiteral("first"))
                return kStepDone;
            for (const char* label : {"second", "third"})
                station.writeDatagram(QByteArrayLiteral("<Step><CommandStr>") + label + "</CommandStr></Step>",
                                      kLoopback, static_cast<quint16>(host.link.localPort));
            QTest::qWait(100);
            Child<QPushButton>(*console, c.button)->click();
            return 6;
        };
        Deliver("<Step><CommandStr>first</CommandStr></Step>");
        EXPECT_TRUE(StationReceives().contains(QStringLiteral("<CommandStr>first</CommandStr>")));
        QTest::qWait(100);
        // After another 100 ms nothing more has arrived, so the queued commands got no reply.
        EXPECT_FALSE(station.hasPendingDatagrams());
        // Only the first command was executed; the two queued behind it never ran.
        EXPECT_EQ(host.executed.size(), 1);
        if (!c.lastLines.isEmpty()) {
            EXPECT_EQ(Log().mid(Log().size() - c.lastLines.size()), c.lastLines);
        }
        EXPECT_EQ(messages.Texts(), c.shown);
    }
    // Restores the default language so it does not carry into later tests.
    g_strLanguage.clear();
}

TEST_F(UdpConsoleTest, DatagramsAreIgnoredUnlessRunningAndOpenAndReopeningKeepsRunning)
{
    console->ShowWindow();
    // Not started yet: the host still emits its signal, so Deliver returns, but the console does
    // nothing with the datagram.
    Deliver("<Step><CommandStr>not running</CommandStr></Step>");
    ToggleButton()->click();
    // Starting and then closing leaves running set while the window is closed.
    Child<QPushButton>(*console, "exitButton")->click();
    EXPECT_FALSE(console->IsWindowOpen());
    Deliver("<Step><CommandStr>window closed</CommandStr></Step>");
    EXPECT_TRUE(host.executed.isEmpty());

    // Reopening keeps the running state but shows the start caption and the greeting alone, as on
    // a first opening.
    console->ShowWindow();
    EXPECT_TRUE(console->IsRunning());
    EXPECT_EQ(ToggleButton()->text(), QStringLiteral("开始udp程控"));
    EXPECT_EQ(Log(), QStringList{"请点击开始按钮！"});
    Deliver("<Step><CommandStr>reopened</CommandStr></Step>");
    // If the ignored datagrams had been answered, their replies would be read first here.
    EXPECT_TRUE(StationReceives().contains(QStringLiteral("<CommandStr>reopened</CommandStr>")))
        << "no reply went out for the ignored datagrams";

    // Because running is still set, this click stops rather than starts, and the log ends with the
    // stop lines.
    ToggleButton()->click();
    EXPECT_FALSE(console->IsRunning()) << "the first click stops";
    EXPECT_EQ(Log().mid(Log().size() - 3), kStopLines);
    EXPECT_EQ(ToggleButton()->text(), QStringLiteral("开始udp程控"));
}

} // namespace
