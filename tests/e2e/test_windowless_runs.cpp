/*
 * Runs the tessel program without a window against a simulated device started in its own process,
 * and checks exit status, output, the JSON summary line and what the device holds afterwards. The
 * WindowlessRuns fixture owns the program run and, once StartDevice has been called, the
 * simulator; Received and the device's Control commands need that device. Tessel collects each
 * run's status, its combined output and the last output line that starts with '{' as the summary.
 * Edit changes a parameter file in place between an upload and a download. TESSEL_MESSAGE_ANSWERS
 * is set per case with UseAnswers and cleared in TearDown, so scripted answers never reach the
 * next test.
 */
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

// Two minutes for each run of tessel, passed to RunToEnd.
constexpr int kRunTimeoutMs = 120000;

// One run of tessel as the tests see it; summary stays empty when no output line starts with '{'
// or when that line does not parse as JSON.
struct Outcome {
    // Stays -1 only until RunToEnd's result replaces it in Tessel.
    int status = -1;
    QString output;  // standard error and output together
    QJsonObject summary;
};

class WindowlessRuns : public ::testing::Test {
protected:
    // A fatal assertion here stops the test before any device or run is started.
    void SetUp() override { ASSERT_TRUE(run.Ready()); }
    // Clears scripted answers so that a case that set them cannot answer questions in the next
    // test.
    void TearDown() override { qunsetenv("TESSEL_MESSAGE_ANSWERS"); }

    // The simulator gets the ports folder inside the run's directory and the port number; every
    // simulator is started with --no-pacing added to the test's own arguments.
    void StartDevice(int port, const QStringList& arguments)
    {
        device = std::make_unique<DevsimProcess>(run.Dir() + QStringLiteral("/ports"), port,
                                                 arguments + QStringList{QStringLiteral("--no-pacing")});
        // Waits for the simulator, so that tessel never runs against a device that is not yet up.
        ASSERT_TRUE(device->WaitUntilReady());
    }

    // Every run gets --fast-replies added after the test's arguments.
    Outcome Tessel(const QStringList& arguments)
    {
        QByteArray output;
        Outcome outcome;
        outcome.status = run.RunToEnd(arguments + QStringList{QStringLiteral("--fast-replies")}, kRunTimeoutMs, &output);
        outcome.output = QString::fromUtf8(output);
        // Every line is scanned and each one that starts with '{' replaces the summary, so the
        // last JSON line wins.
        for (const QString& line : outcome.output.split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1Char('{')))
                outcome.summary = QJsonDocument::fromJson(line.toUtf8()).object();
        }
        return outcome;
    }

    // A path inside the run's directory, where the installation copy and the parameter files live.
    QString File(const char* name) const { return run.Dir() + QLatin1Char('/') + QLatin1String(name); }

    // Replaces the text of one element of a parameter file (the files are code page 936,
    // the replaced texts ASCII).
    static bool Edit(const QString& path, const QByteArray& from, const QByteArray& to)
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadWrite))
            return false;
        QByteArray text = file.readAll();
        // When the old text is missing, the file is left untouched and false makes the test's
        // ASSERT fail, rather than a download running with unchanged values.
        if (!text.contains(from))
            return false;
        // Replaces every occurrence of the old text, not only the first.
        text.replace(from, to);
        // readAll left the position at the end, so the file is emptied and rewound before the new
        // text goes in; true only when the whole text was written.
        return file.resize(0) && file.seek(0) && file.write(text) == text.size();
    }

    // What the device has received so far ("ok N requests, M bytes").
    QString Received() const { return device->Control(QStringLiteral("requests")); }

    // A null pointer removes the variable, so a case without answers does not inherit those of the
    // case before it.
    static void UseAnswers(const char* answers)
    {
        if (answers)
            qputenv("TESSEL_MESSAGE_ANSWERS", answers);
        else
            qunsetenv("TESSEL_MESSAGE_ANSWERS");
    }

    // An empty string both when the log holds nothing and when it cannot be opened.
    QString Messages() const
    {
        QFile log(run.MessageLog());
        return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
    }

    ProgramRun run;
    // Null until StartDevice; Received and every Control call need it set.
    std::unique_ptr<DevsimProcess> device;
};

} // namespace

// Uploads the demo Maple file, changes one value and downloads it with verification, checking
// summary, output and device memory.
TEST_F(WindowlessRuns, MapleUploadEditDownloadWithVerification)
{
    StartDevice(1, {QStringLiteral("--family"), QStringLiteral("maple")});
    const QString file = File("maple.xml");
    const Outcome upload = Tessel({QStringLiteral("--upload"), file, QStringLiteral("--json")});
    ASSERT_EQ(upload.status, 0) << upload.output.toStdString();
    EXPECT_TRUE(upload.output.contains(QStringLiteral("Parameter Upload Complete!"))) << upload.output.toStdString();
    EXPECT_EQ(upload.summary.value(QStringLiteral("model")).toString(), QStringLiteral("MPL-R11"));
    EXPECT_EQ(upload.summary.value(QStringLiteral("port")).toInt(), 1);

    // Changes the value the upload just read, so the download has a differing value to write.
    ASSERT_TRUE(Edit(file, "<TemUpperCH1>100</TemUpperCH1>", "<TemUpperCH1>150</TemUpperCH1>"));
    const Outcome download = Tessel({QStringLiteral("--download"), file, QStringLiteral("--verify"),
                                     QStringLiteral("--json")});
    ASSERT_EQ(download.status, 0) << download.output.toStdString();
    const QJsonObject& summary = download.summary;
    EXPECT_EQ(summary.value(QStringLiteral("model")).toString(), QStringLiteral("MPL-R11"));
    EXPECT_TRUE(summary.value(QStringLiteral("succeeded")).toBool());
    const int verified = summary.value(QStringLiteral("verified")).toInt();
    EXPECT_GT(verified, 10);
    // Written must exceed verified by exactly one: with 12 parameters verified, 13 must have been
    // written.
    EXPECT_EQ(summary.value(QStringLiteral("written")).toInt(), verified + 1);
    EXPECT_TRUE(summary.value(QStringLiteral("differing")).toArray().isEmpty());
    EXPECT_TRUE(download.output.contains(QStringLiteral("Downloading Input......")))
        << download.output.toStdString();
    // The count in the output must be the same number the summary gives as verified.
    EXPECT_TRUE(download.output.contains(QStringLiteral("Download verified: %1 parameters").arg(verified)));
    EXPECT_EQ(device->Control(QStringLiteral("get 0x011E")), QStringLiteral("ok 0x011E=0x01C2 (450)"));
    // The run asked nothing, so nothing reached the message log.
    EXPECT_TRUE(Messages().isEmpty()) << Messages().toStdString();
}

// Each case runs against one Maple simulator that already holds an upload. Status 2 is a refusal
// of arguments or files, 1 a failure once the port or the file's parameters are involved, and 0 a
// success.
TEST_F(WindowlessRuns, EachKindOfFailureHasItsExitStatus)
{
    StartDevice(1, {QStringLiteral("--family"), QStringLiteral("maple")});
    const QString file = File("maple.xml");
    ASSERT_EQ(Tessel({QStringLiteral("--upload"), file}).status, 0);
    // Copied after the upload, so other.xml holds real parameters and, after the next line,
    // another model's name.
    QFile::copy(file, File("other.xml"));
    ASSERT_TRUE(Edit(File("other.xml"), "MPL-R11", "MPL-T11L"));
    ASSERT_TRUE(Edit(file, "<TemUpperCH1>100</TemUpperCH1>", "<TemUpperCH1>160</TemUpperCH1>"));
    QFile garbage(File("garbage.xml"));
    // Cut off inside an element, so the file does not read as XML.
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly) && garbage.write("<Model Model=\"MPL-R11\"><DevID>") > 0);
    garbage.close();
    QFile foreign(File("foreign.xml"));
    // Reads as XML and names the right model, but its elements are none of the model's parameters,
    // which the table expects to fail with status 1 and nothing written.
    ASSERT_TRUE(foreign.open(QIODevice::WriteOnly)
                && foreign.write("<?xml version=\"1.0\" encoding=\"GB2312\" ?>\n<Model Model=\"MPL-R11\">\n"
                                 "    <Upper>150</Upper>\n    <Lower>0</Lower>\n</Model>\n")
                       > 0);
    foreign.close();
    // The tail of both answer refusals, shared so the two expected messages stay alike.
    const char kAcceptedAnswers[] = "the answers are Ok, Cancel, Yes and No, in any letter case";

    // Cases run in this order against the same device; only the last two reach it with a write,
    // both with 0x011E dropped.
    const struct {
        const char* what;
        QStringList arguments;
        const char* answers;  // TESSEL_MESSAGE_ANSWERS, or null
        const char* fault;    // simulator control command before the run, or null
        int status;
        QString said;         // on standard error
    } cases[] = {
        {"verify without a download", {QStringLiteral("--upload"), file, QStringLiteral("--verify")}, nullptr, nullptr,
         2, "tessel: --verify goes with --download"},
        {"--commit with an upload", {QStringLiteral("--upload"), file, QStringLiteral("--commit")}, nullptr, nullptr,
         2, "tessel: --commit goes with --download"},
        {"a port out of range", {QStringLiteral("--download"), file, QStringLiteral("--port"), QStringLiteral("40")},
         nullptr, nullptr, 2, "tessel: --port takes a number from 1 to 32"},
        {"an unknown model", {QStringLiteral("--download"), file, QStringLiteral("--model"), QStringLiteral("XYZ-1")},
         nullptr, nullptr, 2, "tessel: There is no model \"XYZ-1\" in the installation."},
        {"an answer that is no answer", {QStringLiteral("--download"), file, QStringLiteral("--answer"),
                                         QStringLiteral("Sure")},
         nullptr, nullptr, 2, QStringLiteral("tessel: \"Sure\" is not an answer; %1").arg(kAcceptedAnswers)},
        {"a scripted answer that is no answer", {QStringLiteral("--download"), file}, "Yes,Okay", nullptr, 2,
         QStringLiteral("tessel: \"Okay\" is not an answer; %1").arg(kAcceptedAnswers)},
        {"a missing file", {QStringLiteral("--download"), File("missing.xml")}, nullptr, nullptr, 2,
         "Error: Fail To Read Config File！Please Select The Correct File Or Configure By Manual."},
        {"a file that does not read", {QStringLiteral("--download"), File("garbage.xml")}, nullptr, nullptr, 2,
         "Error: Fail To Read Config File！Please Select The Correct File Or Configure By Manual."},
        {"a file of another model", {QStringLiteral("--download"), File("other.xml")}, nullptr, nullptr, 2,
         "Error: Current Selected Type Is Different From Config File Type."},
        {"a file naming no parameter of the model", {QStringLiteral("--download"), File("foreign.xml")}, nullptr,
         nullptr, 1, QStringLiteral("tessel: %1 names no parameter of MPL-R11; nothing was written.").arg(File("foreign.xml"))},
        {"a port without a device", {QStringLiteral("--download"), file, QStringLiteral("--port"), QStringLiteral("7")},
         nullptr, nullptr, 1, "tessel: The port COM7 does not open with the model's settings."},
        {"a write the device drops, verified", {QStringLiteral("--download"), file, QStringLiteral("--verify")}, nullptr,
         "fault drop-write 0x011E", 1, "Verification failed, the device holds other values for: Upper range"},
        {"the same unverified", {QStringLiteral("--download"), file}, nullptr, "fault drop-write 0x011E", 0,
         "Parameter Download Complete!"},
    };
    // For each case: arm its fault, set or clear its answers, note the device's request count,
    // run, and compare.
    for (const auto& c : cases) {
        if (c.fault) {
            // A fault the simulator refuses would make the case pass or fail for another reason,
            // so the test stops there.
            ASSERT_TRUE(device->Control(QString::fromLatin1(c.fault)).startsWith(QLatin1String("ok"))) << c.what;
        }
        UseAnswers(c.answers);
        const QString before = Received();
        const Outcome outcome = Tessel(c.arguments + QStringList{QStringLiteral("--json")});
        EXPECT_EQ(outcome.status, c.status) << c.what << "\n" << outcome.output.toStdString();
        EXPECT_TRUE(outcome.output.contains(c.said)) << c.what << "\n" << outcome.output.toStdString();
        // Bad arguments are found before the device is touched: not a byte goes out.
        if (c.status == 2) {
            // The request count text must not change for status 2: the refusal came before a
            // single request went out.
            EXPECT_EQ(Received().toStdString(), before.toStdString()) << c.what;
        }
        // A failing run need not print a summary; when it does, it must say it failed and give a
        // reason.
        if (c.status != 0 && !outcome.summary.isEmpty()) {
            EXPECT_FALSE(outcome.summary.value(QStringLiteral("succeeded")).toBool()) << c.what;
            EXPECT_FALSE(outcome.summary.value(QStringLiteral("reason")).toString().isEmpty()) << c.what;
        }
        // Clears any fault after every case, so a dropped write affects only the case that asked
        // for it; the reply is not checked.
        device->Control(QStringLiteral("fault none"));
    }
    // The download cases lost the write of 0x011E to the fault, so the device still holds the
    // value it held at the upload, not the edited 160.
    EXPECT_EQ(device->Control(QStringLiteral("get 0x011E")), QStringLiteral("ok 0x011E=0x0190 (400)"));
}

// A download the device stops answering at the upper range (input page) fails there; the
// summary says why and counts what reached the device before it (the device information
// page at least).
TEST_F(WindowlessRuns, AFailedDownloadReportsWhatItWrote)
{
    StartDevice(1, {QStringLiteral("--family"), QStringLiteral("maple")});
    const QString file = File("maple.xml");
    ASSERT_EQ(Tessel({QStringLiteral("--upload"), file}).status, 0);
    // refuse-write makes the device stop answering at 0x011E, where drop-write let the run go on.
    ASSERT_TRUE(device->Control(QStringLiteral("fault refuse-write 0x011E")).startsWith(QLatin1String("ok")));
    const Outcome outcome = Tessel({QStringLiteral("--download"), file, QStringLiteral("--json")});
    EXPECT_EQ(outcome.status, 1) << outcome.output.toStdString();
    EXPECT_FALSE(outcome.summary.value(QStringLiteral("succeeded")).toBool());
    // The reason is the program's general download failure text, not the device's.
    EXPECT_EQ(outcome.summary.value(QStringLiteral("reason")).toString(), QStringLiteral("Parameter Download Failed!"));
    EXPECT_GT(outcome.summary.value(QStringLiteral("written")).toInt(), 0) << outcome.output.toStdString();
}

// Without --port the run takes the remembered port, and only that one: when it is gone
// the run names it and stops, instead of configuring whatever device answers elsewhere.
TEST_F(WindowlessRuns, ARememberedPortThatIsGoneIsNotGuessed)
{
    StartDevice(1, {QStringLiteral("--family"), QStringLiteral("maple")});
    // The remembered port becomes 5, where no simulator listens; the simulator stays on port 1.
    ASSERT_TRUE(Edit(File("ConfigFile/ConfigXML/LocalEntry.xml"), "<nrComForInstrument>1<",
                     "<nrComForInstrument>5<"));
    const Outcome outcome = Tessel({QStringLiteral("--upload"), File("maple.xml")});
    EXPECT_EQ(outcome.status, 2) << outcome.output.toStdString();
    EXPECT_TRUE(outcome.output.contains(QStringLiteral("tessel: The remembered port COM5 does not exist")))
        << outcome.output.toStdString();
    // No request at all reached the device on port 1.
    EXPECT_EQ(Received().toStdString(), "ok 0 requests, 0 bytes");
    // The upload creates maple.xml; its absence shows the run stopped before reading anything.
    EXPECT_FALSE(QFile::exists(File("maple.xml")));
}

// The Cedar download asks whether the data go into effect. Only a Yes (--commit, or a
// scripted answer in any letter case) commits them; a No, given or for want of an answer,
// makes the device discard them, and the run fails saying so. The model and port given
// are for these runs only: the remembered choice stays the demo's Maple.
TEST_F(WindowlessRuns, CedarDownloadTakesEffectOnlyWhenCommitted)
{
    // This Cedar device is on port 2, and every run names model and port explicitly.
    StartDevice(2, {QStringLiteral("--family"), QStringLiteral("cedar")});
    const QStringList cedar{QStringLiteral("--model"), QStringLiteral("CDR-R1"), QStringLiteral("--port"),
                            QStringLiteral("2")};
    const QString file = File("cedar.xml");
    ASSERT_EQ(Tessel(cedar + QStringList{QStringLiteral("--upload"), file}).status, 0);
    // Cedar files hold the value with two decimals, so the edit matches that text exactly.
    ASSERT_TRUE(Edit(file, "<TemUpper>100.00</TemUpper>", "<TemUpper>150.00</TemUpper>")) << file.toStdString();
    const QStringList download = cedar + QStringList{QStringLiteral("--download"), file, QStringLiteral("--json")};
    const QString discarded = QStringLiteral("The device discarded the downloaded data");

    const struct {
        const char* what;
        QStringList options;
        const char* answers;  // TESSEL_MESSAGE_ANSWERS, or null
        const char* answer;   // how the question was answered
        int status;
        QString said;
        const char* upper;    // what the device holds afterwards
    } cases[] = {
        {"unanswered", {QStringLiteral("--verify")}, nullptr, "No", 1,
         "tessel: A question had no answer and counted as No", "100"},
        {"answered No", {}, "No", "No", 1, discarded, "100"},
        {"scripted yes, lower case", {}, "yes", "Yes", 0, "Parameter Download Complete!", "150"},
        {"--commit, verified", {QStringLiteral("--commit"), QStringLiteral("--verify")}, nullptr, "Yes", 0,
         "Download verified", "150"},
    };
    for (const auto& c : cases) {
        // Each case starts from the same value 100 at register 58, whatever the previous case
        // committed.
        ASSERT_TRUE(device->Control(QStringLiteral("set 58 100 float")).startsWith(QLatin1String("ok")));
        UseAnswers(c.answers);
        const Outcome outcome = Tessel(download + c.options);
        EXPECT_EQ(outcome.status, c.status) << c.what << "\n" << outcome.output.toStdString();
        // The question must appear with the answer it got in brackets, whether that answer was
        // given, scripted or taken as No.
        EXPECT_TRUE(outcome.output.contains(
            QStringLiteral("Info: Please confirm the downloaded data, and choose whether data go into effect [%1]")
                .arg(QLatin1String(c.answer))))
            << c.what << "\n" << outcome.output.toStdString();
        EXPECT_TRUE(outcome.output.contains(c.said)) << c.what << "\n" << outcome.output.toStdString();
        EXPECT_EQ(outcome.summary.value(QStringLiteral("succeeded")).toBool(), c.status == 0) << c.what;
        EXPECT_EQ(outcome.summary.value(QStringLiteral("model")).toString(), QStringLiteral("CDR-R1"));
        // Even discarded runs count more than 10 writes: the data reach the device before the
        // question is asked.
        EXPECT_GT(outcome.summary.value(QStringLiteral("written")).toInt(), 10) << c.what;
        // The simulator prints register 58 as 0x003A; the value shows whether the device kept the
        // edited 150 or discarded it.
        EXPECT_EQ(device->Control(QStringLiteral("get 58 float")), QStringLiteral("ok 0x003A=") + QLatin1String(c.upper))
            << c.what;
    }
    // The message log holds the question's kind, text, choices and answer, separated by tabs; at
    // least one case answered No.
    EXPECT_TRUE(Messages().contains(QStringLiteral(
        "Info\tPlease confirm the downloaded data, and choose whether data go into effect\tYesNo\tNo")));
    // The runs' --model and --port left the remembered choice at the demo's Maple on port 1.
    LocalEntryRecord remembered;
    ASSERT_TRUE(ReadLocalEntry(File("ConfigFile/ConfigXML/LocalEntry.xml"), remembered));
    EXPECT_EQ(remembered.nameOfModel, QStringLiteral("MPL-R11"));
    EXPECT_EQ(remembered.nrComForInstrument, 1);
}
