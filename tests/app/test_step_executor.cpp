/*
 * These tests cover ExecuteStep on the main window, which runs one flow step and returns a numeric
 * code. The cases include exact matching of region and action names, showing pages and messages,
 * timed waits that can be cancelled or are refused when over an hour, and sending a step name to
 * the station over UDP. Each test uses a freshly initialised dialog with no model started.
 */
#include "AutoSetFlowRecords.h"
#include "CConfigXmlData.h"
#include "CMyTabCtrl.h"
#include "CTesselDlg.h"
#include "CUdpLink.h"
#include "Language.h"
#include "MessageRecorder.h"
#include "MiniInstallation.h"

#include <QElapsedTimer>
#include <QHostAddress>
#include <QTimer>
#include <QUdpSocket>
#include <gtest/gtest.h>

namespace {

// CommandStr is left default; ExecuteStep is given only the region, action, target and value.
AutoSetStep Step(const char* region, const char* action, const char* target = "", const char* value = "")
{
    AutoSetStep step;
    step.region = QString::fromUtf8(region);
    step.actionCommand = QString::fromUtf8(action);
    step.targetObject = QString::fromUtf8(target);
    step.valueRecv = QString::fromUtf8(value);
    return step;
}

class StepExecution : public ::testing::Test {
protected:
    void SetUp() override
    {
        ConfigData() = CConfigXmlData();
        ASSERT_TRUE(dialog.Initialise());
    }

    // This returns the code from ExecuteStep directly, so each test compares against the raw
    // number.
    int Run(AutoSetStep step) { return dialog.ExecuteStep(step); }

    MiniInstallation installation;
    MessageRecorder messages;
    CTesselDlg dialog;
};

} // namespace

TEST_F(StepExecution, RegionsAndActionsAreComparedExactly)
{
    struct Case {
        AutoSetStep step;
        int code;
    };
    // The names are compared exactly. A lower-case or empty region gives 10, an unknown or
    // lower-case action in a known region gives 9, an unknown window gives 11, "open" instead of a
    // known value gives 13, and a target not found among the empty pages gives 6.
    const Case cases[] = {
        {Step("config", "UploadToScreen", "AllObject"), 10},
        {Step("", "Wait", "", "0"), 10},
        {Step("Null", "wait", "", "0"), 9},
        {Step("Null", "ShowWindow", "NoSuchDlg"), 11},
        {Step("Null", "PopOutMsgBox", "NoSuchDlg", "x"), 11},
        {Step("Null", "SwitchPortForMultimeter", "", "open"), 13},
        {Step("Null", "SwitchPortForMultimeter", "", "Close"), 1},
        {Step("Null", "Wait", "", "0"), 1},
        {Step("Null", "ThreadSleep", "", "1"), 1},
        {Step("Config", "Bogus", "AllObject"), 9},
        // No model has been started: the configuration workspace has no pages to search.
        {Step("Config", "UploadToData", "DevID"), 6},
        {Step("SettingGetValue", "GetValueToData", "Anything"), 6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Run(c.step), c.code) << c.step.region.toStdString() << "/" << c.step.actionCommand.toStdString();
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(StepExecution, ShowWindowIgnoresTheLockAndKeepsTheRememberedPage)
{
    // ShowWindow moves the strip to Monitor at tab 5 despite the lock, while the remembered page
    // stays 0 and the lock stays on.
    EXPECT_EQ(Run(Step("Null", "ShowWindow", "MonitorDlg")), 1);
    EXPECT_EQ(dialog.Tab()->CurrentIndex(), 5);
    EXPECT_EQ(dialog.CurrentPageIndex(), 0);
    EXPECT_TRUE(dialog.Tab()->locked);
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(StepExecution, PopOutMsgBoxAndStartAutoCaliWithoutAssistant)
{
    EXPECT_EQ(Run(Step("Null", "PopOutMsgBox", "ConfigDlg", "请放入下一台仪表")), 1);
    // PopOutMsgBox records its value as an Info entry and returns 1. StartAutoCali with no
    // assistant open returns 3 and records an error.
    EXPECT_EQ(Run(Step("Null", "StartAutoCali")), 3);
    EXPECT_EQ(messages.Texts(), (QStringList{"Info|请放入下一台仪表",
                                             "error|Please Open The Automatic Calibration Assistant First!"}));
}

TEST_F(StepExecution, WaitEndsByItsTimeOrAtOnceWhenCancelled)
{
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Run(Step("Null", "Wait", "", "60")), 1);
    // The 5 ms margin allows for timer granularity. The second Wait, of 600000 ms, is cut short by
    // the cancel at 20 ms.
    EXPECT_GE(clock.elapsed(), 55);

    QTimer::singleShot(20, &dialog, [this] { dialog.CancelWait(); });
    clock.restart();
    EXPECT_EQ(Run(Step("Null", "Wait", "", "600000")), 1);
    EXPECT_LT(clock.elapsed(), 60000);
}

// A pause beyond an hour is a slip of the keyboard, not a plan: it is refused at once with
// the bad-value code instead of holding the program for weeks.
TEST_F(StepExecution, PausesBeyondAnHourAreRefusedAtOnce)
{
    struct Case {
        const char* action;
        const char* value;
    };
    // The limit is 3600000 ms. 3600001 is refused, and so are a value beyond the int range and
    // 2147483647.
    const Case cases[] = {
        {"Wait", "3600001"},
        {"Wait", "99999999999"},
        {"ThreadSleep", "3600001"},
        {"ThreadSleep", "2147483647"},
    };
    // Should a Wait be taken after all, it ends here rather than in weeks.
    QTimer cancel;
    QObject::connect(&cancel, &QTimer::timeout, &dialog, [this] { dialog.CancelWait(); });
    // The cancel timer fires every 500 ms, while each refusal must take under 400 ms. A Wait that
    // was accepted by mistake would run until the cancel and fail that bound.
    cancel.start(500);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.action) + " " + c.value);
        QElapsedTimer clock;
        clock.start();
        EXPECT_EQ(Run(Step("Null", c.action, "", c.value)), 13);
        EXPECT_LT(clock.elapsed(), 400);
    }
    QTimer::singleShot(20, &dialog, [this] { dialog.CancelWait(); });
    EXPECT_EQ(Run(Step("Null", "Wait", "", "3600000")), 1) << "an hour itself is still a wait";
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// A Wait that runs inside another one's loop holds the outer one until it returns: the
// stop button ends both.
TEST_F(StepExecution, CancellingEndsEveryRunningWait)
{
    int innerCode = 0;
    // The zero-delay timer fires inside the outer Wait's loop and starts the inner Wait there. The
    // single cancel at 20 ms must end both, and both must return 1.
    QTimer::singleShot(0, &dialog, [&] {
        QTimer::singleShot(20, &dialog, [this] { dialog.CancelWait(); });
        innerCode = Run(Step("Null", "Wait", "", "20000"));
    });
    QElapsedTimer clock;
    clock.start();
    EXPECT_EQ(Run(Step("Null", "Wait", "", "20000")), 1);
    EXPECT_EQ(innerCode, 1);
    EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(StepExecution, DI610VOveGoesToTheStation)
{
    QUdpSocket station;
    ASSERT_TRUE(station.bind(QHostAddress::LocalHost, 0));
    dialog.UdpLink().remoteAddress = QStringLiteral("127.0.0.1");
    dialog.UdpLink().remotePort = station.localPort();
    // Local port 0 lets the system choose the link's port. The station must receive the step's
    // action name alone, as the raw datagram.
    dialog.UdpLink().localPort = 0;
    ASSERT_TRUE(dialog.UdpLink().Open());
    EXPECT_EQ(Run(Step("SettingCalibrate", "DI610VOve")), 1);
    ASSERT_TRUE(station.waitForReadyRead(5000));
    QByteArray datagram(64, '\0');
    datagram.truncate(station.readDatagram(datagram.data(), datagram.size()));
    EXPECT_EQ(datagram, QByteArray("DI610VOve"));
}
