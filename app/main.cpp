#include "CTesselApp.h"
#include "ConfigSetChecker.h"
#include "ProgramBindingVocabulary.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>

#include <cstdio>
#include <cstring>
#include <memory>

namespace {

bool Asks(int argc, char** argv, const char* option)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], option) == 0)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    // Checking a configuration set or reading the help needs no display, so neither may
    // start a GUI.
    const bool checkOnly = Asks(argc, argv, "--check-config");
    const bool helpOnly = Asks(argc, argv, "--help") || Asks(argc, argv, "-h") || Asks(argc, argv, "-?")
                          || Asks(argc, argv, "--help-all");
    std::unique_ptr<QCoreApplication> application(checkOnly || helpOnly ? new QCoreApplication(argc, argv)
                                                                        : new QApplication(argc, argv));
    QCoreApplication::setApplicationName(QStringLiteral("tessel"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Configuration and calibration of signal-conditioning devices."));
    parser.addHelpOption();
    const QCommandLineOption checkConfig(
        QStringLiteral("check-config"),
        QStringLiteral("Read the configuration set of the current folder (or of DIR) without opening a window, "
                       "print what was read and every problem; exit status 0 when clean."));
    parser.addOption(checkConfig);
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
    parser.addPositionalArgument(QStringLiteral("DIR"), QStringLiteral("folder holding ConfigFile/ (with --check-config)"),
                                 QStringLiteral("[DIR]"));
    parser.process(*application);

    if (checkOnly) {
        const QString dir = parser.positionalArguments().value(0, QDir::currentPath());
        const ConfigSetChecker::Report report = ConfigSetChecker::Check(dir, ProgramBindingVocabulary());
        std::fputs(report.text.toUtf8().constData(), stdout);
        return report.clean ? 0 : 1;
    }

    CTesselApp app;
    return app.Run(StationSetup{parser.isSet(start), parser.isSet(meterTest), parser.isSet(udpConsole)});
}
