/*
 * Parses the command line and sends the program down one of four paths: copying the demo
 * installation, checking a configuration set, an unattended upload or download through
 * CTesselApp::RunWithoutWindow, or the windowed application with a StationSetup built from the
 * station options. Before any Qt object exists, argv is scanned by hand. Windowless options switch
 * the platform to offscreen, and options that need no display get a QCoreApplication instead of a
 * QApplication. Option combinations are then checked and scripted answers gathered;
 * RefuseArguments ends the program with one line on standard error and exit status 2.
 */
#include "CTesselApp.h"
#include "ConfigSetChecker.h"
#include "DemoCopy.h"
#include "MessageAnswers.h"
#include "ProgramBindingVocabulary.h"
#include "WindowlessJob.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>
#include <memory>

namespace {

// Checking a configuration set, copying the demo or reading the help needs no display, so
// none of them may start a GUI.
const char* const kOptionsWithoutWindows[] = {"--check-config", "--demo-copy", "--help", "-h", "-?", "--help-all"};

// Configuring a device from the command line needs the widgets of the pages, but never
// shows one: the widgets are made on the offscreen platform unless the user chose another.
// The options that only go with it count too, so that a misuse is refused without a display.
const char* const kOptionsOfWindowlessRuns[] = {"--upload", "--download", "--verify", "--json",
                                                "--model",  "--port",     "--commit", "--answer"};

// Scans the raw argv before the application object exists, skipping argv[0]. An option matches
// exactly or in its "--option=value" form; for example "--port=3" matches "--port", but
// "--portable" does not.
template <std::size_t N>
bool AsksForOneOf(int argc, char** argv, const char* const (&options)[N])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        for (const char* option : options) {
            if (argument == option || argument.startsWith(QByteArray(option) + '='))
                return true;
        }
    }
    return false;
}

// This is the upper bound for --port; for example, --port 33 is refused with exit status 2.
constexpr int kHighestPortNumber = 32;

// The return value is what main returns, so each refusal ends the program with kBadArguments.
int RefuseArguments(const QString& text)
{
    std::fprintf(stderr, "tessel: %s\n", text.toUtf8().constData());
    return WindowlessJob::kBadArguments;
}

// "Ok, Cancel, Yes and No"
QString AnswerNamesText()
{
    // The last name is taken off so that it can be joined with "and". For example, Ok, Cancel,
    // Yes, No gives "Ok, Cancel, Yes" + " and " + "No".
    QStringList names = MessageAnswerNames();
    const QString last = names.takeLast();
    return names.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

// The answers for the questions of an unattended run: those of TESSEL_MESSAGE_ANSWERS (the
// test harness's), then those of --answer. A word that is no answer is refused rather than
// taken for another answer; false then, with `refusal` saying which word.
bool ScriptedAnswers(const QStringList& answerOptions, QList<MsgAnswer>& answers, QString& refusal)
{
    // The environment variable's text comes first, so its answers meet the first questions, and
    // the --answer words follow in command-line order.
    for (const QString& text : QStringList{qEnvironmentVariable("TESSEL_MESSAGE_ANSWERS")} + answerOptions) {
        const MessageAnswerWords parsed = ParseMessageAnswers(text);
        // The first unknown word stops the gathering, and main then refuses the arguments, so no
        // partial answer list is ever used.
        if (!parsed.unknownWord.isEmpty()) {
            refusal = QStringLiteral("\"%1\" is not an answer; the answers are %2, in any letter case")
                          .arg(parsed.unknownWord, AnswerNamesText());
            return false;
        }
        // Appends every answer parsed from one text, in its order.
        answers += parsed.answers;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    // This is decided before the application object is built, because Qt reads QT_QPA_PLATFORM
    // when that object is constructed. A platform the user set is kept.
    const bool windowless = AsksForOneOf(argc, argv, kOptionsOfWindowlessRuns);
    if (windowless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Options that need no display get a plain QCoreApplication, so --help, --check-config and
    // --demo-copy work without one. Every other run, windowless ones included, gets a QApplication
    // for the pages' widgets.
    std::unique_ptr<QCoreApplication> application(AsksForOneOf(argc, argv, kOptionsWithoutWindows)
                                                      ? new QCoreApplication(argc, argv)
                                                      : new QApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("tessel"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral(
        "Configuration and calibration of signal-conditioning devices over a serial line.\n"
        "\n"
        "The program reads its installation from ConfigFile/ConfigXML under the current folder. To try it on the "
        "demo installation that comes with it, copy that with --demo-copy into a folder of your own and start the "
        "program there."));
    parser.addHelpOption();
    const QCommandLineOption checkConfig(
        QStringLiteral("check-config"),
        QStringLiteral("Read the configuration set of the current folder (or of DIR) without opening a window, "
                       "print what was read and every problem; exit status 0 when clean."));
    parser.addOption(checkConfig);
    const QCommandLineOption demoCopy(
        QStringLiteral("demo-copy"),
        QStringLiteral("Copy the demo installation that comes with the program (its ConfigFile/) into DIR, created "
                       "when missing, without opening a window; a ConfigFile/ already in DIR is never overwritten "
                       "(exit status 1)."),
        QStringLiteral("DIR"));
    parser.addOption(demoCopy);
    const QCommandLineOption start(
        QStringLiteral("start"),
        QStringLiteral("Once the main window is up, start communication as the start button of model selection "
                       "does, with the series, model and port it preselects from the local entry (the first series, "
                       "model or port where the entry names none that exists). If the start fails, the program stays "
                       "open and shows its messages as a person would see them (with TESSEL_MESSAGE_LOG set they go "
                       "to that file); the exit status is that of the window, 0 unless start-up failed. A successful "
                       "start is logged as \"communication started\" on the category tessel.app."));
    parser.addOption(start);
    const QCommandLineOption meterTest(
        QStringLiteral("meter-test"),
        QStringLiteral("After --start, run the communication test of the multimeter pane on the automatic "
                       "calibration page, as its button does (the remembered multimeter port)."));
    parser.addOption(meterTest);
    const QCommandLineOption udpConsole(
        QStringLiteral("udp-console"),
        QStringLiteral("Open the UDP remote-control console and start the remote control, as \"udp程控\" and "
                       "\"开始udp程控\" do, so that the test station can drive the program at once."));
    parser.addOption(udpConsole);
    const QCommandLineOption monitor(
        QStringLiteral("monitor"),
        QStringLiteral("After --start, show the monitor page and tick the read-back values named by KEYS (their keys, "
                       "comma-separated, e.g. GetValuePVCH1,GetValueOutCH1), which it then reads once a second."),
        QStringLiteral("KEYS"));
    parser.addOption(monitor);
    const QCommandLineOption trend(QStringLiteral("trend"),
                                   QStringLiteral("With --monitor, also show the live trend of the ticked values."));
    parser.addOption(trend);
    const QCommandLineOption fastReplies(
        QStringLiteral("fast-replies"),
        QStringLiteral("Fast reply detection for this run (as the \"Fast reply detection\" box beside the port, which "
                       "is left as the user set it): a reply is taken as soon as it is complete and valid instead of "
                       "after 30 ms of silence."));
    parser.addOption(fastReplies);
    const QCommandLineOption upload(
        QStringLiteral("upload"),
        QStringLiteral("Without a window: start communication as the start button does, with the remembered model "
                       "and port (or those of --model and --port), read every parameter from the device and save them "
                       "to the parameter file FILE. Exit status 0 on success, 1 on a failure of the device or a "
                       "check, 2 on bad arguments or a remembered port that does not exist."),
        QStringLiteral("FILE"));
    parser.addOption(upload);
    const QCommandLineOption download(
        QStringLiteral("download"),
        QStringLiteral("Without a window: read the parameter file FILE, start communication as --upload does, read "
                       "the device's parameters and download every parameter with the file's values (and the "
                       "reference tables). A file that does not read or is of another model is refused before the "
                       "device is touched. Messages go to standard error; questions take the answers of --commit "
                       "and --answer, and one without an answer counts as No and fails the run. Exit status 0 on "
                       "success; 1 on a failure of the device, a check or the verification, a file that names no "
                       "parameter of the model, or data the device was told to discard; 2 on bad arguments, a "
                       "file that does not read or is of another model, or a remembered port that does not exist."),
        QStringLiteral("FILE"));
    parser.addOption(download);
    const QCommandLineOption verify(
        QStringLiteral("verify"),
        QStringLiteral("With --download: read back every value written and compare it with what was written."));
    parser.addOption(verify);
    const QCommandLineOption commit(
        QStringLiteral("commit"),
        QStringLiteral("With --download: answer Yes to the question whether the downloaded data go into effect "
                       "(devices that ask it keep the data only then). Without it that question takes the next "
                       "--answer like any other question, and with none the device discards the data and the run "
                       "fails."));
    parser.addOption(commit);
    const QCommandLineOption answer(
        QStringLiteral("answer"),
        QStringLiteral("With --upload or --download: the answer to the next question the run asks, one of Yes, No, Ok "
                       "and Cancel in any letter case; give it once per question, in their order."),
        QStringLiteral("WORD"));
    parser.addOption(answer);
    const QCommandLineOption json(
        QStringLiteral("json"),
        QStringLiteral("With --upload or --download: a summary in JSON on standard output (model, port, whether it "
                       "succeeded and the reason when not, parameters written, verified, differing)."));
    parser.addOption(json);
    const QCommandLineOption model(
        QStringLiteral("model"),
        QStringLiteral("With --upload or --download: the model NAME to start instead of the remembered one."),
        QStringLiteral("NAME"));
    parser.addOption(model);
    const QCommandLineOption port(
        QStringLiteral("port"),
        QStringLiteral("With --upload or --download: the port COMn to start on instead of the remembered one. "
                       "Without it the remembered port is taken, and only that one."),
        QStringLiteral("N"));
    parser.addOption(port);
    const QCommandLineOption lineTraffic(
        QStringLiteral("line-traffic"),
        QStringLiteral("Open the \"Line traffic\" window at once (before --start), which lists every frame on the "
                       "device and multimeter ports, decoded, as the button beside the tabs and F12 do."));
    parser.addOption(lineTraffic);
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("folder holding ConfigFile/ (with --check-config)"),
                                 QStringLiteral("[DIR]"));
    // Windowless runs are parsed first because process() reports a parse error itself and exits
    // with status 1. This refusal gives 2, as the help of --upload and --download promises.
    if (windowless && !parser.parse(QCoreApplication::arguments()))
        return RefuseArguments(parser.errorText());
    // Still needed after parse: process() handles --help and reports errors for runs that are not
    // windowless.
    parser.process(*application);

    // The demo copy is handled before every other option and ignores the rest. It exits with 1
    // when nothing was copied, for instance when ConfigFile/ already exists in DIR.
    if (parser.isSet(demoCopy)) {
        const DemoCopy::Result result = DemoCopy::Make(parser.value(demoCopy), QCoreApplication::applicationDirPath(),
                                                       QStringLiteral(TESSEL_SOURCE_DEMO_DIR));
        if (!result.copied) {
            std::fprintf(stderr, "tessel: %s\n", result.text.toUtf8().constData());
            return 1;
        }
        std::printf("%s\n", result.text.toUtf8().constData());
        return 0;
    }

    if (parser.isSet(checkConfig)) {
        // Without DIR the current folder is checked. The report goes to standard output either
        // way, and only the exit status tells whether it was clean.
        const QString dir = parser.positionalArguments().value(0, QDir::currentPath());
        const ConfigSetChecker::Report report = ConfigSetChecker::Check(dir, ProgramBindingVocabulary());
        std::fputs(report.text.toUtf8().constData(), stdout);
        return report.clean ? 0 : 1;
    }

    // These checks need only the parsed options, so they run before any device or window exists.
    // For example, "--upload x --verify" is refused with 2, although each option is valid on its
    // own.
    const bool configures = parser.isSet(upload) || parser.isSet(download);
    if (parser.isSet(upload) && parser.isSet(download))
        return RefuseArguments(QStringLiteral("--upload and --download cannot be given together"));
    if (parser.isSet(verify) && !parser.isSet(download))
        return RefuseArguments(QStringLiteral("--verify goes with --download"));
    if (parser.isSet(commit) && !parser.isSet(download))
        return RefuseArguments(QStringLiteral("--commit goes with --download"));
    // --fast-replies is not among these, since the windowed start uses it too.
    if (!configures && (parser.isSet(json) || parser.isSet(model) || parser.isSet(port) || parser.isSet(answer)))
        return RefuseArguments(QStringLiteral("--json, --model, --port and --answer go with --upload or --download"));
    QList<MsgAnswer> answers;
    QString refusal;
    // Answers are gathered for windowed runs as well, because the windowed CTesselApp receives
    // them too. --answer without --upload or --download was already refused above, so a windowed
    // run gets only the environment variable's answers.
    if (!ScriptedAnswers(parser.values(answer), answers, refusal))
        return RefuseArguments(refusal);
    if (configures) {
        WindowlessJob job;
        job.kind = parser.isSet(upload) ? WindowlessJob::Kind::Upload : WindowlessJob::Kind::Download;
        job.file = parser.value(parser.isSet(upload) ? upload : download);
        job.verify = parser.isSet(verify);
        job.commit = parser.isSet(commit);
        job.json = parser.isSet(json);
        job.model = parser.value(model);
        job.fastReplies = parser.isSet(fastReplies);
        // An empty FILE, as in "--upload=", is refused here, before any device work.
        if (job.file.isEmpty())
            return RefuseArguments(QStringLiteral("the parameter file is missing"));
        if (parser.isSet(port)) {
            bool number = false;
            // toInt reports through the flag: "3" gives 3, while "COM3" leaves number false.
            // Values such as 0 or 40 fall outside 1 to 32. Every one of these cases is refused
            // with 2.
            job.port = parser.value(port).toInt(&number);
            if (!number || job.port < 1 || job.port > kHighestPortNumber)
                return RefuseArguments(QStringLiteral("--port takes a number from 1 to %1").arg(kHighestPortNumber));
        }
        // The exit status of the windowless run is the job's status from WindowlessJob.
        CTesselApp app(answers);
        return app.RunWithoutWindow(job);
    }

    CTesselApp app(answers);
    // The initializer follows StationSetup's member order. Without --monitor the value is empty
    // and SkipEmptyParts gives an empty list; "A,,B" gives A and B.
    return app.Run(StationSetup{parser.isSet(start), parser.isSet(meterTest), parser.isSet(udpConsole),
                                parser.value(monitor).split(QLatin1Char(','), Qt::SkipEmptyParts), parser.isSet(trend),
                                parser.isSet(fastReplies), parser.isSet(lineTraffic)});
}
