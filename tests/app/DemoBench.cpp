/*
 * Builds an in-process bench. The constructor resets the global configuration, copies the demo
 * installation into a temporary folder and makes that folder current. It also points
 * TESSEL_PORT_DIR at a private port folder and links the simulated multimeter there. Start adds
 * the device of the chosen family, ties the meter's probe to the output current the device
 * reports, creates the main window, selects series and model, and opens the meter manager before
 * communication starts. The destructor tears down in reverse: window, lines, then environment,
 * directory and globals. Main and Device dereference objects that exist only after Start.
 */
#include "DemoBench.h"

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CTesselDlg.h"
#include "CedarFamily.h"
#include "CedarPersonality.h"
#include "Language.h"
#include "LarchFamily.h"
#include "MapleFamily.h"
#include "MeterPersonality.h"
#include "ModelSelectDlg.h"
#include "RegularPersonality.h"
#include "TestPaths.h"

#include <QComboBox>
#include <QDir>
#include <QListWidget>

#include <bit>
#include <functional>
#include <optional>

namespace {

// kMeterPort also appears as "COM2" in the OpenPort call in Start, so the two change together.
constexpr int kDevicePort = 1;  // the ports the demo's local entry remembers
constexpr int kMeterPort = 2;
// These are addresses in the simulated device's register memory. DeviceFloat reads four cells
// there and reinterprets them as a float.
constexpr uint16_t kCedarOutputCurrent = 154;  // float, mA, as the device measures it
constexpr uint16_t kLarchOutputCurrent = 192;  // float, mA
// A device fresh from the line drives its output 0.1 % above what it believes it drives:
// what calibration is there for.
constexpr double kOutputDeviation = 1.001;

// The multimeter across the fixture's shunt: when it has a probe it shows what the probe
// measures, else the reading last set.
class ShuntMeter : public MeterPersonality {
public:
    // Start sets this to follow the device, and SetMeterVolts clears it. An empty function or an
    // empty optional leaves the last reading in place.
    std::function<std::optional<double>()> probe;

    // The probe is sampled just before each reply, so the reading follows the device's output at
    // the moment the program asks. The base personality then builds the reply from that reading.
    QByteArray Answer(const QByteArray& request, RegisterMemory& memory, DeviceFamily* family) override
    {
        if (probe) {
            if (const std::optional<double> volts = probe())
                SetReading(*volts);
        }
        return MeterPersonality::Answer(request, memory, family);
    }
};

// Returns the row of the first item whose text matches exactly, or -1 when none does.
int RowOf(const QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    return items.isEmpty() ? -1 : list->row(items.constFirst());
}

} // namespace

// m_previousDir is captured before the directory changes so the destructor can restore it.
// ConfigData() is emptied so the window starts from no earlier test's configuration. If the
// temporary folder is invalid or the copy fails, the current directory stays where it was.
DemoBench::DemoBench() : m_previousDir(QDir::currentPath())
{
    ConfigData() = CConfigXmlData();
    if (m_installation.isValid() && CopyDemoInstallation(m_installation.path()))
        QDir::setCurrent(m_installation.path());
    // Set before any window exists. Tests read the variable back to link further lines into the
    // same folder.
    qputenv("TESSEL_PORT_DIR", m_ports.path().toLocal8Bit());
    // The meter line runs at 9600 baud, the same rate Start passes to OpenPort for COM2.
    m_meter = std::make_unique<SimulatedLine>(std::make_unique<DeviceEngine>(std::make_unique<ShuntMeter>()),
                                              LineTiming(9600, false));
    m_meter->LinkAsPort(m_ports.path(), kMeterPort);
}

// The window goes first while both lines still exist. The language and release globals are cleared
// so the next test starts without them.
DemoBench::~DemoBench()
{
    m_main.reset();
    m_meter.reset();
    m_device.reset();
    qunsetenv("TESSEL_PORT_DIR");
    QDir::setCurrent(m_previousDir);
    g_strLanguage.clear();
    g_strRelease.clear();
    ConfigData() = CConfigXmlData();
}

// Each failing step returns false at once and leaves what was built for the destructor.
bool DemoBench::Start(Family family, const QString& series, const QString& model)
{
    std::unique_ptr<DeviceEngine> engine;
    std::function<double()> milliamperes;  // the output current the device reports
    if (family == Family::Maple) {
        engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
        engine->SetFamily(std::make_unique<MapleFamily>());
        // A raw value of 12000 in one cell gives 12.0 mA.
        milliamperes = [this] { return DeviceValue(MapleFamily::kOutputCH1, 1) / 1000.0; };
    } else {
        engine = std::make_unique<DeviceEngine>(std::make_unique<CedarPersonality>());
        const bool larch = family == Family::Larch;
        // LarchFamily is upcast so both arms of the conditional have one type. Larch keeps the
        // Cedar personality and differs only in family and output register.
        engine->SetFamily(larch ? std::unique_ptr<CedarFamily>(std::make_unique<LarchFamily>())
                                : std::make_unique<CedarFamily>());
        const uint16_t output = larch ? kLarchOutputCurrent : kCedarOutputCurrent;
        milliamperes = [this, output] { return double(DeviceFloat(output)); };
    }
    // The device line runs at 19200 baud, unlike the meter's 9600.
    m_device = std::make_unique<SimulatedLine>(std::move(engine), LineTiming(19200, false));
    if (!m_device->LinkAsPort(m_ports.path(), kDevicePort) || !m_meter->IsOpen())
        return false;
    // The meter shows the voltage across the 100 ohm shunt: reported mA times kOutputDeviation
    // over 10. For example, 12 mA reported reads as 1.2012 V. The probe reads the device through
    // this bench, which owns the meter line.
    m_meter->WithEngine([milliamperes](DeviceEngine& meter) {
        meter.PersonalityAs<ShuntMeter>()->probe = [milliamperes]() -> std::optional<double> {
            return milliamperes() * kOutputDeviation / 10.0;
        };
    });

    m_main = std::make_unique<CTesselDlg>();
    if (!m_main->Initialise() || !m_main->ModelSelectPage())
        return false;
    ModelSelectDlg& selection = *m_main->ModelSelectPage();
    selection.SeriesList()->setCurrentRow(RowOf(selection.SeriesList(), series));
    selection.ModelList()->setCurrentRow(RowOf(selection.ModelList(), model));
    // Both checks confirm the selection took: a model was loaded, and the current model row shows
    // the requested name.
    if (ConfigData().currentModelIndex < 0 || selection.ModelList()->currentItem()->text() != model)
        return false;
    // Parameters are 9600 baud, no parity, 8 data bits and 1 stop bit, matching the meter line
    // built in the constructor.
    if (!m_main->MeterManager().OpenPort(kMeterPort, QStringLiteral("COM2"), 9600, QStringLiteral("N"), 8, 1))
        return false;
    return m_main->StartCommunication();
}

// The probe is cleared first; otherwise the next Answer would overwrite this fixed reading with
// the device's current.
void DemoBench::SetMeterVolts(double volts)
{
    m_meter->WithEngine([volts](DeviceEngine& meter) {
        auto* shunt = meter.PersonalityAs<ShuntMeter>();
        shunt->probe = nullptr;
        shunt->SetReading(volts);
    });
}

// The fault stays until it is replaced. Tests lift it with SetFault of an empty fault.
void DemoBench::SilenceDevice()
{
    m_device->WithEngine([](DeviceEngine& engine) { engine.SetFault({Fault::NoReply, 0, 0}, nullptr); });
}

// Reads the device's register memory directly under WithEngine, not over the serial line.
uint32_t DemoBench::DeviceValue(uint16_t address, int cells)
{
    return m_device->WithEngine([&](DeviceEngine& engine) { return engine.Memory().Read(address, cells); });
}

// The four cells are bit-cast, not converted. For example, a raw 0x41400000 gives 12.0f.
float DemoBench::DeviceFloat(uint16_t address)
{
    return std::bit_cast<float>(DeviceValue(address, 4));
}
