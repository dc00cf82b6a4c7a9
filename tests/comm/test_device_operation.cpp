// The application-wide device operation: one at a time, the rest refused or queued.
#include "DeviceOperation.h"
#include "DeviceOperationNotifier.h"
#include "Language.h"
#include "MessageRecorder.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Kind = DeviceOperation::Kind;
using IfBusy = DeviceOperation::IfBusy;

// Runs the event loop until the queue has been served.
void ServeQueue()
{
    // Processes events for 20 ms, during which work posted to the event loop runs.
    QTest::qWait(20);
}

} // namespace

// Constructing a DeviceOperation claims the single running slot if it is free and converts to
// true; a second one made while the first lives converts to false. Leaving the scope, normally or
// by exception, frees the slot and clears the name.
TEST(DeviceOperation, OneAtATimeAndFreeAgainOnEveryWayOut)
{
    {
        const DeviceOperation first("upload");
        ASSERT_TRUE(first);
        EXPECT_TRUE(DeviceOperation::IsRunning());
        EXPECT_EQ(DeviceOperation::RunningName(), QStringLiteral("upload"));
        const DeviceOperation second("download");
        EXPECT_FALSE(second);
        EXPECT_EQ(DeviceOperation::RunningName(), QStringLiteral("upload")) << "a refused scope changes nothing";
    }
    EXPECT_FALSE(DeviceOperation::IsRunning());
    EXPECT_TRUE(DeviceOperation::RunningName().isEmpty());

    // The throw leaves the scope by unwinding, and the destructor still releases the slot.
    auto throwing = [] {
        const DeviceOperation operation("save");
        throw 1;
    };
    EXPECT_THROW(throwing(), int);
    EXPECT_FALSE(DeviceOperation::IsRunning());
}

// Registered widgets are disabled during Normal and Replacing operations, including widgets
// registered while one is already running. A Poll operation leaves them enabled and emits no
// busyChanged, yet every kind emits ended once.
TEST(DeviceOperation, ControlsAreShutOutByEveryOperationButAReadBackPass)
{
    QPushButton button;
    DeviceOperation::DisableWhileBusy(&button);
    QSignalSpy busy(&DeviceOperation::Notifier(), &DeviceOperationNotifier::busyChanged);
    QSignalSpy ended(&DeviceOperation::Notifier(), &DeviceOperationNotifier::ended);
    struct Case {
        Kind kind;
        bool shutsOut;
    };
    for (const Case c : {Case{Kind::Normal, true}, Case{Kind::Replacing, true}, Case{Kind::Poll, false}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        busy.clear();
        ended.clear();
        {
            const DeviceOperation operation("operation", c.kind);
            EXPECT_EQ(button.isEnabled(), !c.shutsOut);
            QPushButton madeMeanwhile;
            DeviceOperation::DisableWhileBusy(&madeMeanwhile);
            EXPECT_EQ(madeMeanwhile.isEnabled(), !c.shutsOut);
        }
        EXPECT_TRUE(button.isEnabled());
        EXPECT_EQ(busy.size(), c.shutsOut ? 2 : 0);
        EXPECT_EQ(ended.size(), 1);
    }
}

// With a free slot, Run runs the action at once inside an operation of the given name. During a
// Normal operation the default refuses and returns false, while IfBusy::Wait queues the action;
// during a Poll pass even the default queues. Queued actions run later from the event loop, in
// order, each in an operation of its own name.
TEST(DeviceOperation, AnActionRunsNowWaitsBehindAReadBackPassOrIsRefused)
{
    QObject context;
    QStringList log;
    // Writes down the action and the operation it ran in.
    auto action = [&](const char* name) {
        return [&log, name] {
            log << QString::fromUtf8(name) + QLatin1String(" as ") + DeviceOperation::RunningName();
        };
    };

    EXPECT_TRUE(DeviceOperation::Run(&context, "now", action("now")));
    EXPECT_EQ(log, QStringList{"now as now"}) << "a free line runs the action at once, in its own operation";

    log.clear();
    {
        const DeviceOperation download("download");
        EXPECT_FALSE(DeviceOperation::Run(&context, "refused", action("refused")));
        EXPECT_TRUE(DeviceOperation::Run(&context, "listing", action("listing"), IfBusy::Wait));
    }
    {
        const DeviceOperation pass("read-back", Kind::Poll);
        EXPECT_TRUE(DeviceOperation::Run(&context, "save", action("save")));
        EXPECT_TRUE(log.isEmpty());
    }
    EXPECT_TRUE(log.isEmpty()) << "queued work never runs inside the code that ended an operation";
    ServeQueue();
    EXPECT_EQ(log, (QStringList{"listing as listing", "save as save"}));
    EXPECT_FALSE(DeviceOperation::IsRunning());
}

// Queue never runs work inside the call. Pieces run in queue order, one at a time: "third", queued
// by a running piece, goes behind the already queued "second", and the first piece's nested loop
// starts nothing. Work whose context died before its turn is dropped.
TEST(DeviceOperation, QueuedWorkRunsInOrderOneAtATimeAndOnlyForContextsThatLive)
{
    QStringList log;
    QObject context;
    auto gone = std::make_unique<QObject>();
    // The first piece of work queues more, as a command arriving during a command would.
    DeviceOperation::Queue(&context, "first", [&] {
        log << QStringLiteral("first");
        DeviceOperation::Queue(&context, "third", [&] { log << QStringLiteral("third"); });
        QTest::qWait(20); // a nested loop of the first: nothing else runs inside it
        log << QStringLiteral("first ends");
    });
    DeviceOperation::Queue(gone.get(), "dropped", [&] { log << QStringLiteral("dropped"); });
    DeviceOperation::Queue(&context, "second", [&] { log << QStringLiteral("second"); });
    EXPECT_TRUE(log.isEmpty()) << "never inside the caller, even on a free line";
    gone.reset();
    // Waits up to 5 s for four entries and a free slot, then serves any remainder before the order
    // is checked.
    EXPECT_TRUE(QTest::qWaitFor([&] { return log.size() >= 4 && !DeviceOperation::IsRunning(); }, 5000));
    ServeQueue();
    EXPECT_EQ(log, (QStringList{"first", "first ends", "second", "third"}));
}

// DropQueued removes the context's pending work and returns the count, 2 here, so a second call
// finds 0. Work for other contexts still runs once the holding operation ends.
TEST(DeviceOperation, DroppedWorkNeverRunsAndTheRestStillDoes)
{
    QStringList log;
    QObject kept;
    QObject stopped;
    {
        const DeviceOperation running("command");
        DeviceOperation::Queue(&stopped, "first", [&] { log << QStringLiteral("first"); });
        DeviceOperation::Queue(&kept, "second", [&] { log << QStringLiteral("second"); });
        DeviceOperation::Queue(&stopped, "third", [&] { log << QStringLiteral("third"); });
        EXPECT_EQ(DeviceOperation::DropQueued(&stopped), 2);
        EXPECT_EQ(DeviceOperation::DropQueued(&stopped), 0);
    }
    EXPECT_TRUE(QTest::qWaitFor([] { return DeviceOperation::IsIdle(); }, 5000));
    EXPECT_EQ(log, QStringList{"second"});
}

// MayReplace holds with no operation running; during one, it holds only for a Replacing operation.
TEST(DeviceOperation, OnlyAReplacingOperationMayReplacePagesAndSockets)
{
    EXPECT_TRUE(DeviceOperation::MayReplace("pages"));
    struct Case {
        Kind kind;
        bool mayReplace;
    };
    for (const Case c : {Case{Kind::Normal, false}, Case{Kind::Poll, false}, Case{Kind::Replacing, true}}) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        const DeviceOperation operation("operation", c.kind);
        EXPECT_EQ(DeviceOperation::MayReplace("pages"), c.mayReplace);
    }
}

// ShowBusy words its Info text in English when g_strLanguage is English, and with the language
// cleared it shows the other text.
TEST(DeviceOperation, TheRefusalIsToldInTheProgramsLanguage)
{
    MessageRecorder messages;
    g_strLanguage = QStringLiteral("English");
    DeviceOperation::ShowBusy(nullptr);
    g_strLanguage.clear();
    DeviceOperation::ShowBusy(nullptr);
    EXPECT_EQ(messages.Texts(), (QStringList{"Info|Another device operation is running, please wait",
                                             "Info|其他设备操作正在进行，请稍候"}));
}
