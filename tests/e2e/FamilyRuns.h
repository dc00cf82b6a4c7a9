#pragma once

#include "CConfigXmlData.h"
#include "CedarPersonality.h"
#include "DeviceFamily.h"
#include "Language.h"
#include "ProgramRun.h"
#include "SimulatedLine.h"
#include "TestPaths.h"
#include "TestStation.h"
#include "VirtualScreen.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

class CTesselDlg;
class ConfigDlg;

// What the whole-program runs of the device families share: the program as a factory
// station driven over UDP or as the main window inside the test, on a copy of the demo
// installation, and the simulated devices they talk to.

inline constexpr int kStartTimeoutMs = 60000;  // the splash alone takes three seconds
inline constexpr int kStepTimeoutMs = 20000;

// Where the runs leave their pictures for a person to look at: <build>/screenshots/name.
QString ScreenshotPath(const QString& name);

// A device of a Cedar-protocol family framed for the release mode (outside the factory with
// the model's frame bytes), and the reference multimeter showing `reading`, with instant
// replies.
std::unique_ptr<SimulatedLine> CedarProtocolDevice(std::unique_ptr<DeviceFamily> family, ReleaseMode mode,
                                                   uint8_t passwordAA = 0xAA, uint8_t password55 = 0x55);
std::unique_ptr<SimulatedLine> Multimeter(double reading);

// A register of the simulated device as the memory holds it.
uint32_t DeviceValue(SimulatedLine& line, uint16_t address, int cells);
float DeviceFloat(SimulatedLine& line, uint16_t address);

// The remembered choice of an installation: this model, the device on COM1, the meter on
// COM2, and the remote control between the program's and the station's UDP ports.
bool RememberChoice(const QString& installation, const QString& series, const QString& model, quint16 programPort = 0,
                    quint16 stationPort = 0);

// A step of the remote control as the station sends it.
QByteArray Command(const char* region, const char* action, const char* target, const char* value = "");

// What the program's message boxes said (the log of the unattended run).
QString MessagesOf(const ProgramRun& run);

// The real program under a virtual screen as an unattended factory station, driven by a
// test station over UDP.
class StationRun {
public:
    bool Start(const QString& series, const QString& model, QStringList extraArguments = {})
    {
        if (!run.Ready() || !screen.IsRunning()
            || !RememberChoice(run.Dir(), series, model, programPort, station.Port()))
            return false;
        run.Start(QStringList{QStringLiteral("--start")} + extraArguments + QStringList{QStringLiteral("--udp-console")},
                  screen.Display());
        return true;
    }
    QString Ports() const { return run.Dir() + QStringLiteral("/ports"); }

    // Sends a step and gives the status code of the reply; the reply itself in `reply`.
    QString Ask(const QByteArray& command, QString* reply = nullptr, int timeoutMs = kStepTimeoutMs)
    {
        const QString answer = station.Ask(command, programPort, timeoutMs);
        if (reply)
            *reply = answer;
        return ReplyElement(answer, QStringLiteral("statusCode"));
    }

    // A picture of the whole screen once the program has painted what the last step did.
    bool Screenshot(const QString& name)
    {
        QThread::msleep(500);
        return screen.Screenshot(ScreenshotPath(name));
    }

    ProgramRun run;
    VirtualScreen screen;
    TestStation station;
    quint16 programPort = FreeUdpPort();
};

// A copy of the demo installation as the current folder, for the real main window inside
// the test: the splash is left out (it only costs three seconds) and the release mode is
// the one given. Devices are linked into its port folder.
class InProcessInstallation {
public:
    InProcessInstallation(const QString& release, const QString& series, const QString& model)
    {
        ready = dir.isValid() && CopyDemoInstallation(dir.path()) && SetRelease(release)
                && QFile::remove(dir.filePath(QStringLiteral("ConfigFile/ConfigXML/SplashXml.xml")))
                && RememberChoice(dir.path(), series, model, FreeUdpPort(), FreeUdpPort());
        previousFolder = QDir::currentPath();
        QDir::setCurrent(dir.path());
        qputenv("TESSEL_PORT_DIR", Ports().toLocal8Bit());
        ConfigData() = CConfigXmlData();
    }
    ~InProcessInstallation()
    {
        qunsetenv("TESSEL_PORT_DIR");
        QDir::setCurrent(previousFolder);
        ConfigData() = CConfigXmlData();
        g_strLanguage.clear();
        g_strRelease.clear();
    }
    QString Ports() const { return dir.filePath(QStringLiteral("ports")); }

    QTemporaryDir dir;
    QString previousFolder;
    bool ready = false;

private:
    bool SetRelease(const QString& release)
    {
        QFile frame(dir.filePath(QStringLiteral("ConfigFile/ConfigXML/FrameXml.xml")));
        if (!frame.open(QIODevice::ReadWrite))
            return false;
        QByteArray text = frame.readAll();
        text.replace("Release=\"Factory\"", "Release=\"" + release.toLatin1() + '"');
        return frame.resize(0) && frame.write(text) == text.size();
    }
};

// The main window started on the remembered model through the start button of model
// selection, as a technician does it; null when that fails.
ConfigDlg* StartMainWindow(CTesselDlg& mainWindow);

// Types text into a parameter's edit, and what a parameter's control shows.
void Type(ConfigDlg& workspace, const char* key, const char* text);
QString Shown(ConfigDlg& workspace, const char* key);
