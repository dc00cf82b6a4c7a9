#pragma once

#include "ProgramRun.h"
#include "TestStation.h"
#include "VirtualScreen.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What the whole-program runs share: the real program as an unattended factory station
// driven by a test station over UDP, the remembered choice of an installation, the step
// commands, and where the pictures go.

inline constexpr int kStartTimeoutMs = 60000;  // the splash alone takes three seconds
inline constexpr int kStepTimeoutMs = 20000;

// <build>/screenshots/name, for a person to look at.
QString ScreenshotPath(const QString& name);

// The remembered choice of an installation: this model, the device on COM1, the meter on
// COM2, and the remote control between the program's and the station's UDP ports.
bool RememberChoice(const QString& installation, const QString& series, const QString& model, quint16 programPort = 0,
                    quint16 stationPort = 0);

// A step as the station sends it.
QByteArray Command(const char* region, const char* action, const char* target, const char* value = "");

// The message boxes the program answered, as its log has them.
QString MessagesOf(const ProgramRun& run);

// The real program under a virtual screen as an unattended factory station, driven by a
// test station over UDP.
class StationRun {
public:
    bool Start(const QString& series, const QString& model, QStringList extraArguments = {});
    QString Ports() const { return run.Dir() + QStringLiteral("/ports"); }

    // Sends a step and gives the status code of the reply; the reply itself in `reply`.
    QString Ask(const QByteArray& command, QString* reply = nullptr, int timeoutMs = kStepTimeoutMs);

    // A picture of the whole screen once the program has painted what the last step did.
    bool Screenshot(const QString& name);

    ProgramRun run;
    VirtualScreen screen;
    TestStation station;
    quint16 programPort = FreeUdpPort();
};
