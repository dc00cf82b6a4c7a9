/*
 * Shared helpers for the whole-program runs: they write an installation's remembered choice, build
 * step datagrams, read the message log and drive a StationRun. StationRun::Start writes
 * LocalEntry.xml before launching the program, so the program finds this model, the two COM ports
 * and both UDP ports when it starts. Only after a successful Start do Ask and Screenshot have a
 * program to talk to.
 */
#include "StationRun.h"

#include "LocalEntryFile.h"
#include "TestPaths.h"

#include <QDir>
#include <QFile>
#include <QThread>

QString ScreenshotPath(const QString& name)
{
    const QString folder = BinaryDir() + QStringLiteral("/screenshots");
    QDir().mkpath(folder);
    return folder + QLatin1Char('/') + name;
}

bool RememberChoice(const QString& installation, const QString& series, const QString& model, quint16 programPort,
                    quint16 stationPort)
{
    LocalEntryRecord entry;
    entry.nameOfSeries = series;
    entry.nameOfModel = model;
    entry.nrComForInstrument = 1;
    entry.nrComForKeithley2000 = 2;
    entry.extendIP = QStringLiteral("127.0.0.1");
    entry.myPort = programPort;
    entry.extendPort = stationPort;
    // The record goes to the installation's ConfigFile/ConfigXML/LocalEntry.xml, and the result is
    // whatever WriteLocalEntry reports.
    return WriteLocalEntry(installation + QStringLiteral("/ConfigFile/ConfigXML/LocalEntry.xml"), entry);
}

QByteArray Command(const char* region, const char* action, const char* target, const char* value)
{
    // Fields always come in the order region, actionCommand, targetObject, valueRecv, with each
    // text pasted in exactly as given.
    return QByteArray("<Step><region>") + region + "</region><actionCommand>" + action + "</actionCommand><targetObject>"
           + target + "</targetObject><valueRecv>" + value + "</valueRecv></Step>";
}

QString MessagesOf(const ProgramRun& run)
{
    QFile log(run.MessageLog());
    // A missing or unreadable log gives an empty string, which the tests treat as no message box
    // shown.
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}

bool StationRun::Start(const QString& series, const QString& model, QStringList extraArguments)
{
    // The checks short-circuit, so the choice is written only once the run and the screen are
    // ready, and the program is not started on any failure.
    if (!run.Ready() || !screen.IsRunning() || !RememberChoice(run.Dir(), series, model, programPort, station.Port()))
        return false;
    run.Start(QStringList{QStringLiteral("--start")} + extraArguments + QStringList{QStringLiteral("--udp-console")},
              screen.Display());
    return true;
}

QString StationRun::Ask(const QByteArray& command, QString* reply, int timeoutMs)
{
    const QString answer = station.Ask(command, programPort, timeoutMs);
    if (reply)
        *reply = answer;
    // With no reply before the time-out the answer is empty, so the status comes back as
    // "<missing>".
    return ReplyElement(answer, QStringLiteral("statusCode"));
}

bool StationRun::Screenshot(const QString& name)
{
    // A fixed half-second pause gives the program time to paint before the capture.
    QThread::msleep(500);
    return screen.Screenshot(ScreenshotPath(name));
}
