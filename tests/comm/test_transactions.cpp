// Transactions of the communication manager over a real pseudo-terminal, with a scripted
// device at the other end.
#include "LinkFixture.h"

#include "CConfigXmlData.h"
#include "CedarFrame.h"
#include "Language.h"
#include "MeterLink.h"

#include <QLoggingCategory>
#include <gmock/gmock.h>
#include <QTimer>

#include <memory>

namespace {
QByteArray Hex(const char* hex)
{
    // Lets expected frames be written as hex text.
    return QByteArray::fromHex(hex);
}

// A Regular device: echoes writes (command 1) and answers reads with data 0x1234.
ScriptedDevice::Reply RegularDevice(const QByteArray& request)
{
    // The reply starts as a copy of the request, so a write such as aa010010abcd55 comes back
    // unchanged, including its end byte 0x55.
    QByteArray reply = request;
    // Byte 1 is the command. Only a read (2) gets data bytes 4 and 5 replaced, so aa020102000055
    // is answered with aa020102123455.
    if (request[1] == 2) {
        reply[4] = 0x12;
        reply[5] = 0x34;
    }
    return {{{0, reply}}};
}

// A Cedar device: echoes writes and answers reads with the bits of the float 1.0.
ScriptedDevice::Reply CedarDevice(const QByteArray& request)
{
    // The command and the two address bytes come from request bytes 1 to 3, and the four data
    // bytes from bytes 4 to 7. For example, aa1f0120… gives command 31 and address 0x0120.
    CedarRequest fields{static_cast<uint8_t>(request[1]), static_cast<uint8_t>(request[2]),
                        static_cast<uint8_t>(request[3]),
                        {static_cast<uint8_t>(request[4]), static_cast<uint8_t>(request[5]),
                         static_cast<uint8_t>(request[6]), static_cast<uint8_t>(request[7])}};
    // The units digit picks reads: 12, 22 and 32 end in 2, and 31 does not. 3F 80 00 00 yields
    // byte 0x3F and word 0x3F80 in the test below.
    if (fields.command % 10 == 2)
        fields.data = {0x3F, 0x80, 0x00, 0x00};
    // The reply is rebuilt by BuildCedarFrame, so its framing bytes come from the builder, not
    // from the request.
    return {{{0, BuildCedarFrame(fields)}}};
}

// Answers request n (from 0) with replies[n], nothing once they run out.
ScriptedDevice::Script InTurn(QList<ScriptedDevice::Reply> replies)
{
    // The counter lives in a shared_ptr because the lambda is not mutable and its copies must
    // advance one common count.
    auto next = std::make_shared<qsizetype>(0);
    // QList::value gives an empty Reply past the end, and an empty Reply is silence.
    return [replies, next](const QByteArray&) { return replies.value((*next)++); };
}

using Transactions = LinkFixture;
} // namespace

TEST_F(Transactions, RegularReadsCarryTheDataOfThePreviousRequest)
{
    // 7 is the length of a Regular request frame.
    Answer(7, RegularDevice);
    ASSERT_TRUE(OpenPort());
    int value = 0;
    // The first read carries data 0000, since nothing has been written yet.
    ASSERT_TRUE(manager.ReadRegularParam(0x0102, 2, value));
    EXPECT_EQ(value, 0x1234);
    ASSERT_TRUE(manager.WriteRegularParam(0x0010, 1, 0xABCD));
    // This read is expected to carry abcd, the data of the write before it, not 1234 from the
    // previous reply.
    ASSERT_TRUE(manager.ReadRegularParam(0x0102, 2, value));
    quint8 high = 0;
    // Only the high byte is asked for: 0x1234 gives 0x12.
    ASSERT_TRUE(manager.ReadRegularBytes(0x0003, 2, &high, nullptr));
    EXPECT_EQ(high, 0x12);

    EXPECT_EQ(Requests(), (QList<QByteArray>{Hex("aa020102000055"), Hex("aa010010abcd55"), Hex("aa020102abcd55"),
                                             Hex("aa020003abcd55")}));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(Transactions, CedarWrappersFrameTheirRequestsPerReleaseMode)
{
    ConfigData().currentModel.seiralPortType = QStringLiteral("COMforCedar");
    ConfigData().currentModel.SCedar.PasswordAA = 0x12;
    ConfigData().currentModel.SCedar.Password55 = 0x34;
    // Cedar requests are 20 bytes long.
    Answer(20, CedarDevice);
    ASSERT_TRUE(OpenPort());

    ASSERT_TRUE(manager.WriteCedarDword(0x0120, 31, 0x01020304));
    quint8 byte = 0;
    ASSERT_TRUE(manager.ReadCedarByte(0x0121, 12, byte));
    EXPECT_EQ(byte, 0x3F);
    quint16 word = 0;
    ASSERT_TRUE(manager.ReadCedarWord(0x0122, 22, word));
    EXPECT_EQ(word, 0x3F80);
    // Until now, frames start with 0xAA and end with 0x55 at byte 19. After this, request 3 starts
    // with PasswordAA (0x12) and ends with Password55 (0x34).
    g_strRelease = QStringLiteral("User");
    float number = 0;
    ASSERT_TRUE(manager.ReadCedarFloat(52, 32, number));
    EXPECT_EQ(number, 1.0f);

    const QList<QByteArray> requests = Requests();
    ASSERT_EQ(requests.size(), 4);
    EXPECT_EQ(requests[0].mid(0, 8), Hex("aa1f012001020304"));
    EXPECT_EQ(requests[1].mid(0, 8), Hex("aa0c012101020304")); // the write's data again
    EXPECT_EQ(requests[0].at(19), char(0x55));
    EXPECT_EQ(requests[3].at(0), char(0x12)); // the model's password bytes outside the factory
    EXPECT_EQ(requests[3].at(19), char(0x34));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(Transactions, ReplyEndsAfterThirtyMillisecondsOfSilence)
{
    // Each reply here is 7 bytes. The three scripted replies are used in turn by the three
    // transactions.
    const QByteArray reply = Hex("aa020102123455");
    ScriptedDevice::Reply trickle;
    // Bytes 5 ms apart never leave 30 ms of silence, so the first transaction takes the whole
    // reply.
    for (char byte : reply)
        trickle.chunks.append({5, QByteArray(1, byte)});
    // The 150 ms pause after 3 bytes ends the second reply early, and that transaction fails with
    // the 3 bytes in the buffer.
    ScriptedDevice::Reply broken{{{0, reply.left(3)}, {150, reply.mid(3)}}};
    Answer(7, InTurn({trickle, broken, {{{0, reply}}}}));
    ASSERT_TRUE(OpenPort());
    // Only the command is set. The rest of the request keeps its defaults.
    manager.regRequest.command = 2;

    ASSERT_TRUE(manager.Transact(QStringLiteral("COMforRegular")));
    EXPECT_EQ(manager.RxBuffer(), reply);

    EXPECT_FALSE(manager.Transact(QStringLiteral("COMforRegular")));
    EXPECT_EQ(manager.RxBuffer(), reply.left(3));

    Pump(250); // the rest of the broken reply arrives between transactions and is dropped
    ASSERT_TRUE(manager.Transact(QStringLiteral("COMforRegular")));
    EXPECT_EQ(manager.RxBuffer(), reply);
}

TEST_F(Transactions, BytesOutsideATransactionAreDropped)
{
    Answer(7, RegularDevice);
    ASSERT_TRUE(OpenPort());
    // The data 9999 would show up as the value if a stale frame were taken as the reply.
    const QByteArray stale = Hex("aa020000999955");
    line.Write(stale); // before the first transaction
    // Gives the port time to deliver the bytes, so they are dropped outside any transaction.
    Pump(50);
    int value = 0;
    ASSERT_TRUE(manager.ReadRegularParam(0x0001, 2, value));
    EXPECT_EQ(value, 0x1234);
    line.Write(stale); // between transactions
    Pump(50);
    ASSERT_TRUE(manager.ReadRegularParam(0x0001, 2, value));
    EXPECT_EQ(value, 0x1234);
}

TEST_F(Transactions, NoReplyGivesThreeAttemptsThenOneMessage)
{
    Answer(7, Silence());
    ASSERT_TRUE(OpenPort());
    int value = 77;
    EXPECT_FALSE(manager.ReadRegularParam(0x0001, 2, value));
    // A failed read leaves the caller's value untouched.
    EXPECT_EQ(value, 77);
    EXPECT_EQ(Requests().size(), 3); // the port was re-opened twice in between and still works
    EXPECT_EQ(messages.Texts(), QStringList{"error|Communication failure"});
    EXPECT_FALSE(manager.IsBusy());
}

TEST_F(Transactions, WrapperCalledInsideTheWaitReturnsFalseAndSendsNothing)
{
    Answer(7, [](const QByteArray& request) {
        ScriptedDevice::Reply reply = RegularDevice(request);
        // Delaying the reply by 100 ms keeps the wait open when the 20 ms timer fires.
        reply.chunks[0].pauseMs = 100;
        return reply;
    });
    ASSERT_TRUE(OpenPort());
    bool nestedCalled = false;
    bool nestedResult = true;
    // The wait runs the event loop, so this timer fires inside the outer read.
    QTimer::singleShot(20, [&] {
        int other = 0;
        nestedResult = manager.WriteRegularParam(0x0005, 1, 1);
        // With ||, the read runs only if the write failed. The result is false only if both
        // refuse.
        nestedResult = nestedResult || manager.ReadRegularParam(0x0005, 2, other);
        nestedCalled = true;
    });
    int value = 0;
    ASSERT_TRUE(manager.ReadRegularParam(0x0001, 2, value));
    EXPECT_TRUE(nestedCalled);
    EXPECT_FALSE(nestedResult);
    // Even after 50 ms more, only the outer request has reached the device.
    Pump(50);
    EXPECT_EQ(Requests().size(), 1);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(Transactions, SendModbusNoReplySucceedsWithoutAnAnswer)
{
    ConfigData().currentModel.seiralPortType = QStringLiteral("COMforModbusVesk");
    // 8 is the length of a Modbus write frame: six bytes plus a two-byte CRC.
    Answer(8, Silence());
    ASSERT_TRUE(OpenPort());
    EXPECT_TRUE(manager.SendModbusNoReply(10, 6, 0x0100, 1));
    // Slave 10, function 6, register 0x0100 and value 1 are followed by the frame's CRC.
    EXPECT_EQ(Requests(), QList<QByteArray>{Hex("0a0601000001") + Hex("488d")});
    EXPECT_TRUE(messages.Texts().isEmpty());
    EXPECT_FALSE(manager.IsBusy());
}

TEST_F(Transactions, HangUpDuringATransactionFailsCleanlyAndTheLineCanComeBack)
{
    // The reply has no chunks and its second field is set, which hangs up the device end (see the
    // comment below).
    Answer(7, [](const QByteArray&) { return ScriptedDevice::Reply{{}, true}; });
    ASSERT_TRUE(OpenPort());
    int value = 0;
    EXPECT_FALSE(manager.ReadRegularParam(0x0001, 2, value));
    // The line is gone: the re-open fails and the wrapper stops attempting.
    EXPECT_EQ(messages.Texts(),
              (QStringList{"ERROR|Serial initialization failure", "error|Communication failure"}));
    // Drops the old device before a new line takes the same port number.
    device.reset();

    PseudoTerminal newLine; // the device is plugged in again
    // The new pseudo-terminal is linked under the same port number in the same folder, so
    // ReopenPort finds it without being told a port.
    ASSERT_TRUE(newLine.LinkAsPort(portFolder.path(), kPort));
    ScriptedDevice newDevice(newLine, 7, RegularDevice);
    ASSERT_TRUE(manager.ReopenPort());
    ASSERT_TRUE(manager.ReadRegularParam(0x0001, 2, value));
    EXPECT_EQ(value, 0x1234);
}

TEST_F(Transactions, FailureMessagesOfEachWrapperWithoutAPort)
{
    struct Case {
        const char* name;
        const char* language;
        const char* portType;
        std::function<bool(CCommManager&)> call;
        QStringList texts;
    };
    // The full-width exclamation mark is part of the expected text.
    const QString unselected = QStringLiteral("error|Serial unselected！");
    // The texts differ by wrapper: the Cedar byte write reports a different initialization text,
    // the Cedar float read adds a trailing space, and Modbus reports unselected once for each of
    // its three attempts.
    const Case cases[] = {
        {"Regular", "English", "", [](CCommManager& m) { int v; return m.ReadRegularParam(1, 2, v); },
         {unselected, "ERROR|Serial initialization failure", "error|Communication failure"}},
        {"Regular, Chinese", "", "", [](CCommManager& m) { return m.WriteRegularParam(1, 1, 5); },
         {"error|串口未选定！", "ERROR|串口初始化失败", "error|通讯失败"}},
        {"Cedar byte write", "English", "", [](CCommManager& m) { return m.WriteCedarByte(1, 11, 5); },
         {unselected, "ERROR|SerialPort Initialize failed", "error|Communication failure"}},
        {"Cedar float read", "English", "COMforCedar",
         [](CCommManager& m) { float v; return m.ReadCedarFloat(1, 32, v); },
         {unselected, "ERROR|Serial initialization failure", "error|Communication failure "}},
        {"multimeter", "English", "", [](CCommManager& m) { QString r; return m.QueryMeter(":fetch?", r); },
         {unselected, "ERROR|Serial initialization failure", "error|Communication failure"}},
        {"Modbus", "English", "COMforModbusVesk",
         [](CCommManager& m) { return m.WriteModbusRegister(10, 6, 1, 1); },
         {unselected, unselected, unselected, "error|Communication failure"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An empty language gives the Chinese texts of the second case.
        g_strLanguage = QString::fromLatin1(c.language);
        ConfigData().currentModel.seiralPortType = QString::fromLatin1(c.portType);
        messages.Clear();
        CCommManager neverOpened;
        EXPECT_FALSE(c.call(neverOpened));
        EXPECT_EQ(messages.Texts(), c.texts);
        EXPECT_FALSE(neverOpened.IsBusy());
    }
}

TEST_F(Transactions, ProtocolWithoutAFrameFailsAtOnceAndSendsNothing)
{
    Answer(1, Silence());
    ASSERT_TRUE(OpenPort());
    // HART, an empty name and an unknown name have no frame, so Transact fails before anything is
    // written.
    for (const char* name : {"COMforHART", "", "COMforNothing"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(manager.Transact(QString::fromLatin1(name)));
        EXPECT_FALSE(manager.IsWaiting());
    }
    // Gives any queued write the chance to reach the device before checking that nothing did.
    Pump(30);
    EXPECT_TRUE(Requests().isEmpty());
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(Transactions, PortListingLeavesAnOpenManagerOnItsDevice)
{
    Answer(7, RegularDevice);
    PseudoTerminal second;
    ASSERT_TRUE(second.LinkAsPort(portFolder.path(), 17));
    ASSERT_TRUE(OpenPort());

    // Listing with other settings (19200, E, 7, 2) must not disturb the manager's open port. The
    // later read proves it still works.
    EXPECT_TRUE(manager.EnumeratePorts(QStringLiteral("COMforCedar"), 19200, QStringLiteral("E"), 7, 2));
    // Both linked ports are listed in ascending order.
    EXPECT_EQ(manager.AvailablePorts(), (QList<int>{kPort, 17}));
    EXPECT_EQ(manager.PortNumber(), kPort);
    EXPECT_EQ(manager.PortName(), QStringLiteral("COM3"));
    EXPECT_NE(manager.Port().CurrentState(), CSerialPort::State::Closed);
    int value = 0;
    ASSERT_TRUE(manager.ReadRegularParam(0x0001, 2, value));
    EXPECT_EQ(value, 0x1234);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(Transactions, PortListingLeavesAClosedManagerClosed)
{
    Answer(7, RegularDevice);
    const auto list = [](CCommManager& m) {
        return m.EnumeratePorts(QStringLiteral("COMforRegular"), 9600, QStringLiteral("N"), 8, 1);
    };
    // Closed after use: still named by its port, which a re-open brings back.
    ASSERT_TRUE(OpenPort());
    // A manager closed after use keeps its port number, and that is what ReopenPort relies on.
    manager.ClosePort();
    EXPECT_TRUE(list(manager));
    EXPECT_EQ(manager.AvailablePorts(), QList<int>{kPort});
    EXPECT_EQ(manager.PortNumber(), kPort);
    EXPECT_EQ(manager.Port().CurrentState(), CSerialPort::State::Closed);
    ASSERT_TRUE(manager.ReopenPort());
    int value = 0;
    EXPECT_TRUE(manager.ReadRegularParam(0x0001, 2, value));
    manager.ClosePort();

    // Never opened: still no port at all.
    CCommManager neverOpened;
    neverOpened.SetOwner(&owner);
    EXPECT_TRUE(list(neverOpened));
    EXPECT_EQ(neverOpened.AvailablePorts(), QList<int>{kPort});
    // A manager that was never opened stays at port 0, so ReopenPort has nothing to open.
    EXPECT_EQ(neverOpened.PortNumber(), 0);
    EXPECT_EQ(neverOpened.Port().PortNumber(), 0u);
    EXPECT_EQ(neverOpened.Port().CurrentState(), CSerialPort::State::Closed);
    EXPECT_FALSE(neverOpened.ReopenPort());

    // Without SetOwner, listing fails and leaves the list empty.
    CCommManager ownerless;
    EXPECT_FALSE(list(ownerless));
    EXPECT_TRUE(ownerless.AvailablePorts().isEmpty());
    EXPECT_EQ(Requests().size(), 1);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

namespace {
// A Qt message handler is a plain function pointer, so captured frames must go to a global.
QStringList g_loggedFrames;
void CaptureFrames(QtMsgType, const QMessageLogContext& context, const QString& text)
{
    // Only the frame category is kept, so other logging cannot change the count.
    if (QLatin1String(context.category) == QLatin1String("tessel.comm.frames"))
        g_loggedFrames.append(text);
}
} // namespace

TEST_F(Transactions, LogsEveryFrameInHexWithPortAndTime)
{
    Answer(7, RegularDevice);
    ASSERT_TRUE(OpenPort());
    QLoggingCategory::setFilterRules(QStringLiteral("tessel.comm.frames.debug=true"));
    g_loggedFrames.clear();
    // The previous handler is restored right after the call, before any assertion could return
    // early and leave this one installed.
    const QtMessageHandler previous = qInstallMessageHandler(CaptureFrames);
    int value = 0;
    const bool ok = manager.ReadRegularParam(0x0102, 2, value);
    qInstallMessageHandler(previous);
    QLoggingCategory::setFilterRules(QString());

    ASSERT_TRUE(ok);
    ASSERT_EQ(g_loggedFrames.size(), 2);
    // The expected line is the time as hh:mm:ss.zzz, the port name, the direction, then the bytes
    // in spaced lowercase hex.
    EXPECT_THAT(g_loggedFrames[0].toStdString(),
                ::testing::MatchesRegex("[0-9]{2}:[0-9]{2}:[0-9]{2}\\.[0-9]{3} COM3 tx aa 02 01 02 00 00 55"));
    EXPECT_THAT(g_loggedFrames[1].toStdString(), ::testing::EndsWith("COM3 rx aa 02 01 02 12 34 55"));
}

namespace {
class MeterLinkTest : public LinkFixture {
protected:
    // The meter uses its own reply timing, not the device timing.
    MeterLinkTest() : LinkFixture(kMeterReplyTiming) {}
};
} // namespace

TEST_F(MeterLinkTest, ReadsTheMeterValue)
{
    // 9 is the length of the request "\r\n:fetch?". The reply ends with a carriage return.
    Answer(9, AnswerWith("-2.50000000E-03\r"));
    ASSERT_TRUE(OpenPort());
    double value = 0;
    ASSERT_TRUE(ReadMeterValue(manager, value));
    EXPECT_DOUBLE_EQ(value, 0.0025);
    EXPECT_EQ(Requests(), QList<QByteArray>{"\r\n:fetch?"});
}

TEST_F(MeterLinkTest, MeterReadBeforeAnyCommunicationTestSaysSerialUnselected)
{
    // The multimeter pane lists the ports when it is built. A flow that reads the meter
    // before the pane's communication test must not get a reading from a listed port.
    Answer(9, AnswerWith("+1.00000000E+00\r"));
    // Listing only finds ports. It selects none, so the read below has no port to use.
    EXPECT_TRUE(manager.EnumeratePorts(QStringLiteral("COMforKeithley2000"), 9600, QStringLiteral("N"), 8, 1));
    EXPECT_EQ(manager.AvailablePorts(), QList<int>{kPort});
    double value = 0;
    EXPECT_FALSE(ReadMeterValue(manager, value));
    EXPECT_EQ(messages.Texts(), (QStringList{"error|Serial unselected！", "ERROR|Serial initialization failure",
                                             "error|Communication failure"}));
    EXPECT_TRUE(Requests().isEmpty());
}

TEST_F(MeterLinkTest, QueryStartedDuringARetryIsRefused)
{
    // The multimeter's manager stays busy over all its attempts, not only until the first
    // reply timer, so a second query cannot run in the middle of the first one's retries.
    Answer(9, Silence());
    // The silent device forces all three attempts.
    ASSERT_TRUE(OpenPort());
    bool nestedResult = true;
    QTimer::singleShot(200, [&] { // within the second attempt
        QString nestedReply;
        nestedResult = manager.QueryMeter(QStringLiteral(":fetch?"), nestedReply);
    });
    QString reply;
    EXPECT_FALSE(manager.QueryMeter(QStringLiteral(":fetch?"), reply));
    EXPECT_FALSE(nestedResult);
    // Three requests means all of them came from the outer query, and the nested one sent nothing.
    EXPECT_EQ(Requests().size(), 3);
    EXPECT_EQ(messages.Texts(), QStringList{"error|Communication failure"});
}
