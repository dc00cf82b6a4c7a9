// The line traffic behind the window: the tap in the manager, the recorder that decodes
// and keeps it, the ring, the filter and the text the rows are copied and saved as.
#include "LinkFixture.h"

#include "CConfigXmlData.h"
#include "CedarPersonality.h"
#include "Language.h"
#include "LineTrafficRecorder.h"
#include "TrafficExport.h"
#include "TrafficFilter.h"
#include "TrafficRing.h"

#include <QDateTime>
#include <QLoggingCategory>

namespace {

TrafficEntry Entry(unsigned port, TrafficKind kind, const char* bytes, const char* summary, const char* events = "")
{
    // A fixed time, so the export test can expect the time cell 08:30:01.234.
    const qint64 time = QDateTime(QDate(2026, 12, 13), QTime(8, 30, 1, 234)).toMSecsSinceEpoch();
    return {time, port, kind, QByteArray::fromHex(bytes), QString::fromUtf8(summary), QString::fromUtf8(events)};
}

// Every row's decoded text and events, for compact assertions.
QStringList Rows(const TrafficRing& ring)
{
    QStringList rows;
    // Sequence numbers are absolute and EndSequence is one past the newest. After old entries drop
    // out, FirstSequence is the oldest kept entry, not zero.
    for (quint64 sequence = ring.FirstSequence(); sequence < ring.EndSequence(); ++sequence) {
        const TrafficEntry& entry = ring.BySequence(sequence);
        // With no events a row ends in "| ", as the expectations below show.
        rows << entry.summary + " | " + entry.events;
    }
    return rows;
}

class LineTraffic : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // Runs after the fixture's setup, making this recorder the listener that receives the
        // manager's traffic for the whole test.
        recorder.Listen(true);
    }

    LineTrafficRecorder recorder;
};

} // namespace

TEST(TrafficRing, KeepsTheLastEntriesAndGoesOnCountingAfterAClear)
{
    // Capacity 3: five appends take sequences 0 to 4 and drop the two oldest, so the first kept is
    // 2. Clear empties the ring but keeps the counter, so the next entry is sequence 5.
    TrafficRing ring(3);
    for (const char* summary : {"0", "1", "2", "3", "4"})
        ring.Append(Entry(3, TrafficKind::Sent, "", summary));
    EXPECT_EQ(ring.Size(), 3);
    EXPECT_EQ(ring.FirstSequence(), 2u);
    EXPECT_EQ(Rows(ring), (QStringList{"2 | ", "3 | ", "4 | "}));

    ring.Clear();
    EXPECT_EQ(ring.Size(), 0);
    ring.Append(Entry(3, TrafficKind::Sent, "", "5"));
    EXPECT_EQ(ring.FirstSequence(), 5u);
    EXPECT_EQ(Rows(ring), QStringList{"5 | "});
}

TEST(TrafficFilter, ByPortAndByTextInAnyCell)
{
    // Direction and port names are matched in their English form.
    g_strLanguage = QStringLiteral("English");
    const TrafficEntry request = Entry(3, TrafficKind::Sent, "aa020110000055", "command 2, address 272 (0x0110)");
    const TrafficEntry meter = Entry(4, TrafficKind::Received, "2b31", "+1", "No reading in the reply");
    const TrafficEntry retry = Entry(3, TrafficKind::Event, "", "Retry: attempt 2 of 3");
    struct Case {
        unsigned port;
        const char* text;
        bool request, meter, retry;
    };
    // Port 0 accepts every port. The text is trimmed and matched case-insensitively against the
    // bytes as shown (spaced uppercase hex), the summary, the events, the direction and the port
    // name. The last case fails the meter row on its port and the other two on the text.
    const Case cases[] = {
        {0, "", true, true, true},
        {3, "", true, false, true},
        {4, "", false, true, false},
        {0, "AA 02 01", true, false, false}, // the bytes as shown
        {0, "  no reading ", false, true, false}, // events, case and blanks around ignored
        {0, "event", false, false, true}, // the direction
        {0, "com4", false, true, false}, // the port
        {3, "reading", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.port) + " " + c.text);
        const TrafficFilter filter(c.port, QString::fromUtf8(c.text));
        EXPECT_EQ(filter.Accepts(request), c.request);
        EXPECT_EQ(filter.Accepts(meter), c.meter);
        EXPECT_EQ(filter.Accepts(retry), c.retry);
    }
    g_strLanguage.clear();
}

TEST(TrafficExport, TextAndCsvHoldTheCellsAsShown)
{
    g_strLanguage = QStringLiteral("English");
    const TrafficEntry reply = Entry(3, TrafficKind::Received, "aa0301101234", "command 3, address 272 (0x0110)",
                                     "Wrong echo: command 3, request 2");
    const TrafficEntry quoted = Entry(3, TrafficKind::Event, "", "say \"no\"");
    EXPECT_EQ(TrafficText({&reply}),
              "Time\tPort\tDirection\tBytes\tDecoded\tEvents\r\n"
              "08:30:01.234\tCOM3\tReceived\tAA 03 01 10 12 34\tcommand 3, address 272 (0x0110)\t"
              "Wrong echo: command 3, request 2\r\n");
    // Tab-separated text and CSV both end lines with CR LF. In the CSV, cells holding a comma or a
    // quote are quoted with inner quotes doubled, and empty bytes or events give empty cells.
    EXPECT_EQ(TrafficCsv({&reply, &quoted}),
              "Time,Port,Direction,Bytes,Decoded,Events\r\n"
              "08:30:01.234,COM3,Received,AA 03 01 10 12 34,\"command 3, address 272 (0x0110)\","
              "\"Wrong echo: command 3, request 2\"\r\n"
              "08:30:01.234,COM3,Event,,\"say \"\"no\"\"\",\r\n");
    g_strLanguage = QStringLiteral("Chinese");
    // The header follows the language, so even an empty selection yields the translated header
    // line.
    EXPECT_TRUE(TrafficText({}).startsWith(QStringLiteral("时间\t端口\t方向\t字节\t解析\t事件\r\n")));
    g_strLanguage.clear();
}

TEST_F(LineTraffic, TheLineIsWatchedOnlyByAListenerOrTheFrameLog)
{
    // The frames debug category is switched off first, so only the listener keeps the line
    // watched. The empty rules set at the end restore the default filtering.
    QLoggingCategory::setFilterRules(QStringLiteral("tessel.comm.frames.debug=false"));
    EXPECT_TRUE(FramesWatched());
    recorder.Listen(false);
    EXPECT_FALSE(FramesWatched());
    QLoggingCategory::setFilterRules(QStringLiteral("tessel.comm.frames.debug=true"));
    EXPECT_TRUE(FramesWatched());
    QLoggingCategory::setFilterRules(QString());

    {
        LineTrafficRecorder other;
        other.Listen(true);
        // recorder stopped listening at 551, so this call finds the other recorder as the listener
        // and leaves it.
        recorder.Listen(false); // not the listener: leaves the other one in place
        EXPECT_TRUE(other.IsListening());
    } // a recorder that goes stops listening
    EXPECT_EQ(LineTrafficListener(), nullptr);
}

TEST_F(LineTraffic, EveryFrameOfATransactionDecodedInItsPlace)
{
    // A Cedar device at 9600 baud. One word read gives exactly two rows, the request and its
    // reply, each decoded with the Cedar rules. The request shows raw data and the reply a
    // two-byte value.
    Simulate(std::make_unique<CedarPersonality>(), LineTiming(9600, false));
    ASSERT_TRUE(OpenPort());
    quint16 value = 0;
    ASSERT_TRUE(manager.ReadCedarWord(164, 22, value));
    ASSERT_EQ(recorder.Ring().Size(), 2);
    const TrafficEntry& sent = recorder.Ring().BySequence(0);
    const TrafficEntry& received = recorder.Ring().BySequence(1);
    EXPECT_EQ(sent.port, 3u);
    EXPECT_EQ(sent.kind, TrafficKind::Sent);
    EXPECT_EQ(sent.bytes.size(), kCedarFrameSize);
    EXPECT_EQ(received.kind, TrafficKind::Received);
    EXPECT_EQ(Rows(recorder.Ring()),
              (QStringList{"command 22, address 164 (0x00A4), data 00 00 00 00, CRC ok, complement ok | ",
                           "command 22, address 164 (0x00A4), value 0x0000 (0), CRC ok, complement ok | "}));
    EXPECT_GE(received.timeMs, sent.timeMs);
    EXPECT_EQ(recorder.Ports(), QList<unsigned>{3});
}

// Each way the simulated device misbehaves shows as its event among the rows.
TEST_F(LineTraffic, EachFaultOfTheSimulatorAppearsAsItsEvent)
{
    struct Case {
        Fault fault;
        int parameter;
        const char* event;
    };
    // A late reply of 500 shows as a missing one, so it falls outside the transaction's wait.
    const Case cases[] = {
        {Fault::NoReply, 0, "No reply"},
        {Fault::LateReply, 500, "No reply"},
        {Fault::BadChecksum, 0, "CRC mismatch: "},
        {Fault::BadComplement, 0, "Complement mismatch at byte "},
        {Fault::WrongEcho, 0, "Wrong echo: command "},
        {Fault::LeadingNoise, 3, "Noise: 3 bytes before the frame"},
        {Fault::Chatter, 10, "Reply wait cut: no end within the deadline"},
        // Last: the replies queued behind its slow one take long to come.
        {Fault::ByteGaps, 35, "Incomplete frame: 1 of 20 bytes"},
    };
    Simulate(std::make_unique<CedarPersonality>(), LineTiming(9600, false));
    ASSERT_TRUE(OpenPort());
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(InfoOf(c.fault).name).toStdString());
        // Clears the rows so each fault's rows stand alone. The ring's counter goes on across
        // cases.
        recorder.Clear();
        SetFault({c.fault, c.parameter, 1});
        quint16 value = 0;
        manager.ReadCedarWord(164, 22, value);
        // Lets bytes the fault sent after the transaction returned reach the recorder before the
        // rows are read.
        Pump(100); // what the fault left on the line
        const QString rows = Rows(recorder.Ring()).join('\n');
        EXPECT_TRUE(rows.contains(QString::fromUtf8(c.event))) << qPrintable(rows);
        // The device answers again, so the transaction went on to a retry unless the
        // fault left the first reply readable (noise before it).
        EXPECT_EQ(rows.contains("Retry: attempt 2 of 3"), c.fault != Fault::LeadingNoise) << qPrintable(rows);
        // Resets the fault so the next case starts against a device that answers normally.
        SetFault({Fault::None, 0, 0});
    }
}

TEST_F(LineTraffic, AHangUpShowsThePortThatDidNotOpenAgainAndTheGivingUp)
{
    Simulate(std::make_unique<CedarPersonality>(), LineTiming(9600, false));
    ASSERT_TRUE(OpenPort());
    SetFault({Fault::HangUp, 0, 1});
    quint16 value = 0;
    EXPECT_FALSE(manager.ReadCedarWord(164, 22, value));
    const QStringList rows = Rows(recorder.Ring());
    // Four rows at least: the three checked last and the request sent before them. The no-reply
    // event row has an empty summary.
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows.mid(rows.size() - 3),
              (QStringList{" | No reply", "The port did not open again | ", "Given up: no valid reply | "}));
}

// The Modbus closing command is never answered: its silence is not shown as a missing reply.
TEST_F(LineTraffic, ACommandTheDeviceNeverAnswersShowsNoMissingReply)
{
    // This port type selects the Modbus link. Answer(8, Silence()) leaves the 8-byte write frame
    // unanswered.
    ConfigData().currentModel.seiralPortType = QStringLiteral("COMforModbusVesk");
    Answer(8, Silence());
    ASSERT_TRUE(OpenPort());
    ASSERT_TRUE(manager.SendModbusNoReply(10, 6, 0x0100, 1));
    // Only the sent request appears: no "No reply" event follows. A request's value shows its
    // decimal, (1), unlike the write reply's.
    EXPECT_EQ(Rows(recorder.Ring()), QStringList{"slave 10, function 6, register 256 (0x0100), value 0x0001 (1), CRC ok | "});
}
