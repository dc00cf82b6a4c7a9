// How a reply wait ends when the line misbehaves: a line that never falls silent, replies
// that come too slowly or too late, bytes that were on the line before the request. The
// device is the simulator's engine at the line's pace.
#include "LinkFixture.h"

#include "CConfigXmlData.h"
#include "MeterLink.h"
#include "MeterPersonality.h"
#include "ModbusPersonality.h"
#include "ProtocolTable.h"
#include "RegularFrame.h"
#include "RegularPersonality.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <functional>

namespace {

using ReplyWait = LinkFixture;

constexpr uint16_t kRegister = 0x0010;
constexpr uint16_t kOtherRegister = 0x0011;

void FillRegisters(SimulatedLine& line)
{
    line.WithEngine([](DeviceEngine& engine) {
        engine.Memory().SetCell(kRegister, 0x1234);
        engine.Memory().SetCell(kOtherRegister, 0x5678);
    });
}

} // namespace

TEST_F(ReplyWait, ChatteringLineEndsEveryAttemptWithTheUsualFailure)
{
    struct Case {
        const char* what;
        std::function<std::unique_ptr<DevicePersonality>()> device;
        const char* portType;
        ReplyTiming timing;
        int chatterMs;
        int chatteredReplies; // 0: every one
        std::function<bool(CCommManager&)> call;
        bool succeeds;
    };
    const auto regular = [] { return std::make_unique<RegularPersonality>(); };
    const auto readRegular = [](CCommManager& m) {
        int value = 0;
        return m.ReadRegularParam(kRegister, 2, value) && value == 0x1234;
    };
    const Case cases[] = {
        {"Regular, a byte every 20 ms: the deadline ends it", regular, "", kDeviceReplyTiming, 20, 0, readRegular, false},
        {"Modbus, bytes back to back: the byte limit ends it",
         [] { return std::make_unique<ModbusPersonality>(10); }, "COMforModbusVesk", kDeviceReplyTiming, 0, 0,
         [](CCommManager& m) { quint16 value = 0; return m.ReadModbusRegister(10, 3, kRegister, value); }, false},
        {"multimeter, bytes back to back", [] { return std::make_unique<MeterPersonality>(); }, "", kMeterReplyTiming, 0, 0,
         [](CCommManager& m) { double value = 0; return ReadMeterValue(m, value); }, false},
        {"one chattered reply: the next attempt gets the real one", regular, "", kDeviceReplyTiming, 10, 1, readRegular,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        ConfigData().currentModel.seiralPortType = QString::fromLatin1(c.portType);
        FillRegisters(Simulate(c.device()));
        SetFault({Fault::Chatter, c.chatterMs, c.chatteredReplies});
        CCommManager link(c.timing);
        link.SetOwner(&owner);
        ASSERT_TRUE(link.OpenPort(kPort, QStringLiteral("COM3"), 9600, QStringLiteral("N"), 8, 1));

        EXPECT_EQ(c.call(link), c.succeeds);
        EXPECT_EQ(messages.Texts(), c.succeeds ? QStringList{} : QStringList{"error|Communication failure"});
        EXPECT_FALSE(link.IsBusy());
        EXPECT_FALSE(link.IsWaiting());

        // The line falls quiet and the link works again, even where no re-open came between
        // the attempts (Modbus): purging a line that chatters does not make it look lost.
        SetFault({});
        messages.Clear();
        EXPECT_TRUE(c.call(link));
        EXPECT_TRUE(messages.Texts().isEmpty());
        link.ClosePort();
    }
}

TEST_F(ReplyWait, ByteLimitAndDeadlineBothCutTheWait)
{
    // Back to back, the buffer reaches the longest reply plus the margin first; 20 ms
    // apart, the deadline comes first. Either way no more than that was taken.
    const qsizetype limit = kRegularFrameSize + kReplyOverrunMargin;
    FillRegisters(Simulate(std::make_unique<RegularPersonality>()));
    ASSERT_TRUE(OpenPort());
    manager.regRequest.command = 2;
    manager.regRequest.addrLow = kRegister;

    SetFault({Fault::Chatter, 0, 0});
    EXPECT_FALSE(manager.Transact(QStringLiteral("COMforRegular")));
    EXPECT_EQ(manager.RxBuffer().size(), limit + 1);

    SetFault({Fault::Chatter, 20, 0});
    EXPECT_FALSE(manager.Transact(QStringLiteral("COMforRegular")));
    EXPECT_GT(manager.RxBuffer().size(), 1);
    EXPECT_LE(manager.RxBuffer().size(), limit);
    SetFault({});
}

TEST_F(ReplyWait, SlowOrLateReplyFailsOnlyItsOwnTransaction)
{
    struct Case {
        const char* what;
        FaultSettings fault;
        int settledAfterMs; // the spoiled reply and the replies queued behind it have all come
    };
    const Case cases[] = {
        {"bytes 300 ms apart", {Fault::ByteGaps, 300, 1}, 2200},
        {"3 s late", {Fault::LateReply, 3000, 1}, 3400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        messages.Clear();
        FillRegisters(Simulate(std::make_unique<RegularPersonality>()));
        ASSERT_TRUE(OpenPort());
        SetFault(c.fault);

        QElapsedTimer clock;
        clock.start();
        int value = 0;
        EXPECT_FALSE(manager.ReadRegularParam(kRegister, 2, value));
        EXPECT_EQ(messages.Texts(), QStringList{"error|Communication failure"});
        // They come between transactions.
        Pump(std::max(0, c.settledAfterMs - static_cast<int>(clock.elapsed())));
        // Another register, so that a stale reply could not pass for this one.
        EXPECT_TRUE(manager.ReadRegularParam(kOtherRegister, 2, value));
        EXPECT_EQ(value, 0x5678);
        EXPECT_EQ(manager.RxBuffer(), QByteArray::fromHex("aa020011567855"));
        EXPECT_EQ(messages.Texts(), QStringList{"error|Communication failure"});
        manager.ClosePort();
    }
}

TEST_F(ReplyWait, ByteThatCameBeforeTheRequestIsNotPartOfTheReply)
{
    FillRegisters(Simulate(std::make_unique<RegularPersonality>()));
    ASSERT_TRUE(OpenPort());
    // Handed over inside the wait but before the port has reported the request written,
    // as a byte read just before the write would be.
    QMetaObject::invokeMethod(&manager, [this] { manager.OnPortRxChar(0xAA, kPort); }, Qt::QueuedConnection);
    int value = 0;
    ASSERT_TRUE(manager.ReadRegularParam(kRegister, 2, value));
    EXPECT_EQ(manager.RxBuffer(), QByteArray::fromHex("aa020010123455"));
}

// On a loaded machine this thread (or the port's monitor thread) may not run for longer
// than the silence between reply bytes, although the device sent them back to back: the
// bytes that reached the port are no silence, and the reply is taken whole, first time.
TEST_F(ReplyWait, ReplyTakenSlowlyIsStillOneReply)
{
    Answer(7, AnswerWith(QByteArray::fromHex("aa020010123455")));
    ASSERT_TRUE(OpenPort());
    const auto busyThread = QObject::connect(&manager.Port(), &CSerialPort::portRxChar, &owner,
                                             [](quint8, unsigned) { QThread::msleep(45); });
    int value = 0;
    EXPECT_TRUE(manager.ReadRegularParam(kRegister, 2, value));
    QObject::disconnect(busyThread);
    EXPECT_EQ(value, 0x1234);
    EXPECT_EQ(Requests().size(), 1) << "the reply was cut and the request sent again";
    EXPECT_TRUE(messages.Messages().isEmpty());
}
