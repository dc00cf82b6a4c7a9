/*
 * Sets up a bench rig that reads the demo installation, makes MPL-T11L the current model and joins
 * a simulated type K isolator to the device manager, through a port linked in the rig's temporary
 * folder at the baud of the model's serial port type. Connect must run first: it creates the three
 * Maple pages on the workspace widget and gives each the shared progress control. Upload, Download
 * and DownloadVerified then go through the pages in the order device info, input, output. Requests
 * reads its count from the simulated device's family.
 */
#include "MapleRig.h"

#include "CConfigXmlData.h"
#include "ConfigSetLoader.h"
#include "DemoModel.h"
#include "DeviceEngine.h"
#include "FrameXmlReader.h"
#include "MapleFamily.h"
#include "RegularFrame.h"
#include "RegularPersonality.h"

#include <cstdio>

namespace {

constexpr int kPort = 1;
constexpr double kBitsPerByte = 10.0;
const QString kModel = QStringLiteral("MPL-T11L");
const QString kSensor = QStringLiteral("K");

// A type K thermocouple isolator set to 0 to 1000 °C.
std::unique_ptr<DeviceEngine> TypeKIsolator()
{
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
    engine->SetFamily(std::make_unique<MapleFamily>());
    // Puts 24 in the high byte and 17 in the low byte, the cell value 6161.
    engine->Memory().SetCell(MapleFamily::kYearAndGraduation, 24 << 8 | 17);
    engine->Memory().SetCell(MapleFamily::kDeviceType, 2);
    engine->Memory().SetCell(MapleFamily::kUpperCH1, 1300);
    return engine;
}

} // namespace

MapleRig::MapleRig()
{
    // Points TESSEL_PORT_DIR at this rig's own temporary folder, the folder Connect links the
    // simulated port into; the destructor unsets it again.
    qputenv("TESSEL_PORT_DIR", m_ports.path().toLocal8Bit());
}

MapleRig::~MapleRig()
{
    // The port is closed in the body, before any member is destroyed, so the manager lets go of it
    // while m_line still exists.
    m_manager.ClosePort();
    qunsetenv("TESSEL_PORT_DIR");
}

bool MapleRig::Connect(const QString& demoFolder)
{
    if (const auto failure = ConfigSetLoader(demoFolder).Load()) {
        std::printf("cannot read the demo installation in %s: %s\n", qPrintable(demoFolder), qPrintable(failure->detail));
        return false;
    }
    const SerialPortTypeRecord* port = nullptr;
    // The assignment runs only when UseDemoModel succeeds, and the short circuit leaves port null
    // otherwise.
    if (!UseDemoModel(kModel) || !(port = FindSerialPortType(ConfigData().currentModel.seiralPortType))) {
        std::printf("the demo has no model %s with a serial port type\n", qPrintable(kModel));
        return false;
    }
    m_baudRate = port->BaudRate;
    m_portSettings = QStringLiteral("%1 baud %2 %3 %4").arg(port->BaudRate).arg(port->Parity).arg(port->DataBits).arg(port->StopBits);
    m_line = std::make_unique<SimulatedLine>(TypeKIsolator(), LineTiming(port->BaudRate, true, 0));
    if (!m_line->LinkAsPort(m_ports.path(), kPort)
        || !m_manager.OpenPort(kPort, QStringLiteral("COM1"), port->BaudRate, port->Parity, port->DataBits,
                               port->StopBits)) {
        std::printf("cannot open the simulated port: %s\n", qPrintable(m_line->ErrorString()));
        return false;
    }

    // The pages and the progress control are children of m_workspace, which deletes them; the rig
    // keeps only raw pointers.
    m_progress = new CMyProgressCtrl(&m_workspace);
    m_devInfo = new ConfigMapleDevInfoDlg(&m_manager, &m_workspace);
    m_input = new ConfigMapleInputDlg(&m_manager, &m_workspace);
    m_output = new ConfigMapleOutputDlg(&m_manager, &m_workspace);
    m_pages = {m_devInfo, m_input, m_output};
    for (CMyDlgST* page : m_pages) {
        PageInfo info;
        page->GetPageInfo(info);
        page->SetPageInfo(info, nullptr, m_progress);
    }
    std::printf("%s\n", qPrintable(Description()));
    return true;
}

bool MapleRig::Upload()
{
    for (CMyDlgST* page : m_pages) {
        if (!page->UploadAll())
            return false;
    }
    if (m_input->pageInfo.objects.constFirst()->valueText != kSensor) {
        std::printf("the upload did not find the %s graduation\n", qPrintable(kSensor));
        return false;
    }
    return true;
}

bool MapleRig::Download()
{
    for (CMyDlgST* page : m_pages) {
        if (!page->CheckAll() || !page->DownloadAll())
            return false;
    }
    // Tables are sent only after all three pages have been checked and downloaded, and the first
    // failing page stops everything after it.
    return m_input->DownloadTables();
}

bool MapleRig::DownloadVerified(DownloadReport& report)
{
    DownloadVerification verification(&m_manager, QList<CMyDlgST*>(m_pages.begin(), m_pages.end()));
    if (!Download())
        return false;
    report = verification.Verify();
    return report.passed;
}

int MapleRig::Requests()
{
    // The cast relies on TypeKIsolator having given the engine a MapleFamily.
    return m_line->WithEngine([](DeviceEngine& engine) { return static_cast<MapleFamily*>(engine.Family())->Requests(); });
}

QString MapleRig::Description() const
{
    return QStringLiteral("%1, %2, %3, paced simulated line").arg(kModel, kSensor, m_portSettings);
}

double MapleRig::TransactionWireMs() const
{
    // With the 7-byte Regular frame at 9600 baud: 2 * 7 * 10 * 1000 / 9600 ≈ 14.58 ms.
    return 2 * kRegularFrameSize * kBitsPerByte * 1000.0 / m_baudRate;
}
