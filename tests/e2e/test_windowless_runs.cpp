#include "DevsimProcess.h"
#include "LocalEntryFile.h"
#include "ProgramRun.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

// `tessel --upload FILE` and `tessel --download FILE --verify` on a copy of the demo
// installation against the simulator in a process of its own, as a production line runs
// them: the file round trip, what the device holds afterwards, and the exit status of each
// kind of failure.
namespace {

constexpr int kRunTimeoutMs = 120000;

struct Outcome {
    int status = -1;
    QString output;  // standard error and output together
    QJsonObject summary;
};

class WindowlessRuns : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(run.Ready()); }
    void TearDown() override { qunsetenv("TESSEL_MESSAGE_ANSWERS"); }

    void StartDevice(int port, const QStringList& arguments)
    {
        device = std::make_unique<DevsimProcess>(run.Dir() + QStringLiteral("/ports"), port,
                                                 arguments + QStringList{QStringLiteral("--no-pacing")});
        ASSERT_TRUE(device->WaitUntilReady());
    }

    Outcome Tessel(const QStringList& arguments)
    {
        QByteArray output;
        Outcome outcome;
        outcome.status = run.RunToEnd(arguments + QStringList{QStringLiteral("--fast-replies")}, kRunTimeoutMs, &output);
        outcome.output = QString::fromUtf8(output);
        for (const QString& line : outcome.output.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('{')))
                outcome.summary = QJsonDocument::fromJson(line.toUtf8()).object();
        }
        return outcome;
    }

    QString File(const char* name) const { return run.Dir() + QLatin1Char('/') + QLatin1String(name); }

    // Replaces the text of one element of a parameter file (the files are code page 936,
    // the replaced texts ASCII).
    static bool Edit(const QString& path, const QByteArray& from, const QByteArray& to)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        QByteArray text = file.readAll();
        if (!text.contains(from))
            return false;
        text.replace(from, to);
        return file.resize(0) && file.seek(0) && file.write(text) == text.size();
    }

    QString Messages() const
    {
        QFile log(run.MessageLog());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    ProgramRun run;
    std::unique_ptr<DevsimProcess> device;
};

} // namespace

TEST_F(WindowlessRuns, MapleUploadEditDownloadWithVerification)
{
    StartDevice(1, {QStringLiteral("--family"), QStringLiteral("maple")});
    const QString file = File("maple.xml");
    const Outcome upload = Tessel({QStringLiteral("--upload"), file, QStringLiteral("--json")});
    ASSERT_EQ(upload.status, 0) << upload.output.toStdString();
    EXPECT_TRUE(upload.output.contains(QStringLiteral("Parameter Upload Complete!"))) << upload.output.toStdString();
    EXPECT_EQ(upload.summary.value(QStringLiteral("model")).toString(), QStringLiteral("MPL-R11"));
    EXPECT_EQ(upload.summary.value(QStringLiteral("port")).toInt(), 1);

    ASSERT_TRUE(Edit(file, "<TemUpperCH1>100</TemUpperCH1>", "<TemUpperCH1>150</TemUpperCH1>"));
    const Outcome download = Tessel({QStringLiteral("--download"), file, QStringLiteral("--verify"),
                                     QStringLiteral("--json")});
    ASSERT_EQ(download.status, 0) << download.output.toStdString();
    const QJsonObject& summary = download.summary;
    EXPECT_EQ(summary.value(QStringLiteral("model")).toString(), QStringLiteral("MPL-R11"));
    EXPECT_TRUE(summary.value(QStringLiteral("succeeded")).toBool());
    const int verified = summary.value(QStringLiteral("verified")).toInt();
    EXPECT_GT(verified, 10);
    EXPECT_EQ(summary.value(QStringLiteral("written")).toInt(), verified + 1);
    EXPECT_TRUE(summary.value(QStringLiteral("differing")).toArray().isEmpty());
    EXPECT_TRUE(download.output.contains(QStringLiteral("Downloading Input......")))
        << download.output.toStdString();
    EXPECT_TRUE(download.output.contains(QStringLiteral("Download verified: %1 parameters").arg(verified)));
    EXPECT_EQ(device->Control(QStringLiteral("get 0x011E")), QStringLiteral("ok 0x011E=0x01C2 (450)"));
    EXPECT_TRUE(Messages().isEmpty()) << Messages().toStdString();
}

TEST_F(WindowlessRuns, EachKindOfFailureHasItsExitStatus)
{
    StartDevice(1, {QStringLiteral("--family"), QStringLiteral("maple")});
    const QString file = File("maple.xml");
    ASSERT_EQ(Tessel({QStringLiteral("--upload"), file}).status, 0);
    QFile::copy(file, File("other.xml"));
    ASSERT_TRUE(Edit(File("other.xml"), "MPL-R11", "MPL-T11L"));
    ASSERT_TRUE(Edit(file, "<TemUpperCH1>100</TemUpperCH1>", "<TemUpperCH1>160</TemUpperCH1>"));

    const struct {
        const char* what;
        QStringList arguments;
        const char* fault;  // simulator control command before the run, or null
        int status;
        const char* said;   // on standard error
    } cases[] = {
        {"verify without a download", {QStringLiteral("--upload"), file, QStringLiteral("--verify")}, nullptr, 2,
         "tessel: --verify goes with --download"},
        {"a port out of range", {QStringLiteral("--download"), file, QStringLiteral("--port"), QStringLiteral("40")},
         nullptr, 2, "tessel: --port takes a number from 1 to 32"},
        {"an unknown model", {QStringLiteral("--download"), file, QStringLiteral("--model"), QStringLiteral("XYZ-1")},
         nullptr, 2, "tessel: There is no model \"XYZ-1\" in the installation."},
        {"a file of another model", {QStringLiteral("--download"), File("other.xml")}, nullptr, 2,
         "Error: Current Selected Type Is Different From Config File Type."},
        {"a port without a device", {QStringLiteral("--download"), file, QStringLiteral("--port"), QStringLiteral("7")},
         nullptr, 1, "tessel: The port COM7 does not open with the model's settings."},
        {"a write the device drops, verified", {QStringLiteral("--download"), file, QStringLiteral("--verify")},
         "fault drop-write 0x011E", 1, "Verification failed, the device holds other values for: Upper range"},
        {"the same unverified", {QStringLiteral("--download"), file}, "fault drop-write 0x011E", 0,
         "Parameter Download Complete!"},
    };
    for (const auto& c : cases) {
        if (c.fault) {
            ASSERT_TRUE(device->Control(QString::fromLatin1(c.fault)).startsWith(QLatin1String("ok"))) << c.what;
        }
        const Outcome outcome = Tessel(c.arguments);
        EXPECT_EQ(outcome.status, c.status) << c.what << "\n" << outcome.output.toStdString();
        EXPECT_TRUE(outcome.output.contains(QString::fromUtf8(c.said))) << c.what << "\n" << outcome.output.toStdString();
        device->Control(QStringLiteral("fault none"));
    }
    EXPECT_EQ(device->Control(QStringLiteral("get 0x011E")), QStringLiteral("ok 0x011E=0x0190 (400)"));
}

// The Cedar download asks whether the data go into effect: answered Yes from
// TESSEL_MESSAGE_ANSWERS the values are committed and verified; unanswered the question
// counts as No, the data are discarded and the run fails saying why. The model and port
// given are for these runs only: the remembered choice stays the demo's Maple.
TEST_F(WindowlessRuns, CedarDownloadNeedsItsQuestionAnswered)
{
    StartDevice(2, {QStringLiteral("--family"), QStringLiteral("cedar")});
    const QStringList cedar{QStringLiteral("--model"), QStringLiteral("CDR-R1"), QStringLiteral("--port"),
                            QStringLiteral("2")};
    const QString file = File("cedar.xml");
    ASSERT_EQ(Tessel(cedar + QStringList{QStringLiteral("--upload"), file}).status, 0);
    ASSERT_TRUE(Edit(file, "<TemUpper>100.00</TemUpper>", "<TemUpper>150.00</TemUpper>")) << file.toStdString();

    const Outcome unanswered = Tessel(cedar + QStringList{QStringLiteral("--download"), file, QStringLiteral("--verify")});
    EXPECT_EQ(unanswered.status, 1) << unanswered.output.toStdString();
    EXPECT_TRUE(unanswered.output.contains(QStringLiteral(
        "Info: Please confirm the downloaded data, and choose whether data go into effect [No]")))
        << unanswered.output.toStdString();
    EXPECT_TRUE(unanswered.output.contains(QStringLiteral("tessel: A question had no answer and counted as No")));
    EXPECT_TRUE(Messages().contains(QStringLiteral(
        "Info\tPlease confirm the downloaded data, and choose whether data go into effect\tYesNo\tNo")));
    EXPECT_EQ(device->Control(QStringLiteral("get 58 float")), QStringLiteral("ok 0x003A=100"));

    qputenv("TESSEL_MESSAGE_ANSWERS", "Yes");
    const Outcome answered = Tessel(cedar + QStringList{QStringLiteral("--download"), file, QStringLiteral("--verify"),
                                                        QStringLiteral("--json")});
    EXPECT_EQ(answered.status, 0) << answered.output.toStdString();
    EXPECT_EQ(answered.summary.value(QStringLiteral("model")).toString(), QStringLiteral("CDR-R1"));
    EXPECT_EQ(answered.summary.value(QStringLiteral("notVerifiable")).toArray(), QJsonArray{QStringLiteral("closing command")});
    EXPECT_EQ(device->Control(QStringLiteral("get 58 float")), QStringLiteral("ok 0x003A=150"));
    LocalEntryRecord remembered;
    ASSERT_TRUE(ReadLocalEntry(File("ConfigFile/ConfigXML/LocalEntry.xml"), remembered));
    EXPECT_EQ(remembered.nameOfModel, QStringLiteral("MPL-R11"));
    EXPECT_EQ(remembered.nrComForInstrument, 1);
}
