#pragma once

#include "CConfigXmlData.h"
#include "CedarPersonality.h"
#include "DeviceFamily.h"
#include "Language.h"
#include "ProgramRun.h"
#include "SimulatedLine.h"
#include "StationRun.h"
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

// What the whole-program runs of the device families share beyond the station run: the
// main window inside the test on a copy of the demo installation, and the simulated devices
// they talk to.

// A device of a Cedar-protocol family framed for the release mode (outside the factory with
// the model's frame bytes), and the reference multimeter showing `reading`, with instant
// replies.
std::unique_ptr<SimulatedLine> CedarProtocolDevice(std::unique_ptr<DeviceFamily> family, ReleaseMode mode,
                                                   uint8_t passwordAA = 0xAA, uint8_t password55 = 0x55);
std::unique_ptr<SimulatedLine> Multimeter(double reading);

// A register of the simulated device as the memory holds it.
uint32_t DeviceValue(SimulatedLine& line, uint16_t address, int cells);
float DeviceFloat(SimulatedLine& line, uint16_t address);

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
