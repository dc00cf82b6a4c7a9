/*
 * Tests the seams between the program and its platform: Tr's choice of language, the message
 * presenters used by tests and unattended runs, code-page conversion, serial-port naming and
 * PauseFor. Each test that changes a global resets it before it ends: the language, the presenter,
 * the environment variable or the pause handler.
 */
#include "CodePage.h"
#include "Language.h"
#include "MessageRecorder.h"
#include "PauseSeam.h"
#include "PortNames.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

TEST(Language, OnlyExactEnglishSelectsEnglish)
{
    const QString saved = g_strLanguage;
    // Tr returns its first argument only when g_strLanguage is exactly "English". Lower case, a
    // trailing blank or an empty value all select the second argument.
    for (const char* language : {"", "english", "Chinese", "English "}) {
        g_strLanguage = QString::fromUtf8(language);
        EXPECT_EQ(Tr("Info", "提示"), QStringLiteral("提示")) << language;
    }
    g_strLanguage = QStringLiteral("English");
    EXPECT_EQ(Tr("Info", "提示"), QStringLiteral("Info"));
    g_strLanguage = saved;
}

TEST(MessageSeam, RecorderSeesEveryMessageAndAnswersFromItsScript)
{
    MessageRecorder recorder;
    recorder.QueueAnswers({MsgAnswer::No});
    // An Ok-only message answers Ok without taking the queued No, so the No goes to the next
    // question. Once the queue is empty, a Yes/No question gets Yes.
    EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("first"), QStringLiteral("Info")), MsgAnswer::Ok);
    EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("sure?"), QStringLiteral("Info"), MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("again?"), QStringLiteral("Info"), MsgButtons::YesNo), MsgAnswer::Yes);
    EXPECT_EQ(recorder.Texts(), (QStringList{"Info|first", "Info|sure?", "Info|again?"}));
    // A log line holds the caption, text, buttons and answer, separated by tabs.
    EXPECT_EQ(ScriptedMessagePresenter::LogLine(recorder.Messages()[1]), QStringLiteral("Info\tsure?\tYesNo\tNo"));
}

TEST(MessageSeam, UnattendedPresenterAppendsEachMessageToItsLogAsItComes)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("messages.log"));
    ScriptedMessagePresenter presenter;
    presenter.SetLogFile(path);
    presenter.QueueAnswers({MsgAnswer::No});
    IMessagePresenter* previous = SetMessagePresenter(&presenter);
    const auto logged = [&path] {
        QFile log(path);
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    };

    EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("line 1\nline 2"), QStringLiteral("Error")), MsgAnswer::Ok);
    // The log is read after each message, so each line must be appended before ShowMessage
    // returns. The newline in the text is written as backslash-n, which keeps one message per
    // line.
    EXPECT_EQ(logged(), QStringLiteral("Error\tline 1\\nline 2\tOk\tOk\n"));
    EXPECT_EQ(ShowMessage(nullptr, QStringLiteral("sure?"), QStringLiteral("Info"), MsgButtons::YesNo), MsgAnswer::No);
    EXPECT_EQ(logged(), QStringLiteral("Error\tline 1\\nline 2\tOk\tOk\nInfo\tsure?\tYesNo\tNo\n"));
    SetMessagePresenter(previous);
}

TEST(CodePage, ChineseRoundTripsThroughCodePage936)
{
    const QString text = QStringLiteral("温度变送器 °C");
    const QByteArray bytes = ToAnsi(text);
    EXPECT_EQ(bytes.left(2), QByteArray("\xce\xc2"));  // 温 in GBK
    EXPECT_EQ(FromAnsi(bytes), text);
}

TEST(CodePage, SignsGbkLacksAreNormalisedNotLost)
{
    EXPECT_EQ(FromAnsi(ToAnsi(QStringLiteral("10k\u2126 5\u00b5A"))), QStringLiteral("10k\u03a9 5\u03bcA"));
    EXPECT_FALSE(ToAnsi(QStringLiteral("\u2126")).contains('?'));
}

TEST(PortNames, WindowsFormAndPortFolderForm)
{
    EXPECT_EQ(WindowsPortName(3), QStringLiteral("COM3"));
    EXPECT_EQ(WindowsPortName(12), QStringLiteral("\\\\.\\COM12"));
    qputenv("TESSEL_PORT_DIR", "/tmp/tessel-ports-test");
    EXPECT_EQ(PortDeviceName(7), QStringLiteral("/tmp/tessel-ports-test/COM7"));
    // The test never creates this folder, so PortExists finds no COM7 in it.
    EXPECT_FALSE(PortExists(7));
    qunsetenv("TESSEL_PORT_DIR");
    // Without the variable, port names fall under a ports folder in the current directory.
    EXPECT_EQ(PortDeviceName(2), QDir::current().filePath("ports/COM2"));
}

TEST(PauseSeam, APauseKeepsTheEventLoopRunningAndATestCanRecordItInstead)
{
    // The lower bound only: a loaded machine may wait longer, never shorter.
    bool timerRan = false;
    // A zero-delay timer fires only if PauseFor handles events while it waits.
    QTimer::singleShot(0, [&timerRan] { timerRan = true; });
    QElapsedTimer clock;
    clock.start();
    PauseFor(40);
    EXPECT_GE(clock.elapsed(), 40);
    EXPECT_TRUE(timerRan) << "events are handled during a pause";

    QList<int> pauses;
    const PauseHandler before = SetPauseHandler([&pauses](int ms) { pauses << ms; });
    PauseFor(500);
    PauseFor(0);
    PauseFor(300);
    SetPauseHandler(before);
    EXPECT_EQ(pauses, (QList<int>{500, 300})) << "a pause of 0 is none";
}
