// A full configuration of a Vesk temperature relay of the general register map (the demo's
// VSK-TMR-S) against the simulated relay at the line speed of the model's serial port
// type: the three pages uploaded, then the input and output pages downloaded with the
// closing command. The relay wants 500 ms before each settings transaction; the figures
// show how much of the time those pauses take, and the ratio to what the line and the
// pauses cannot go below (each transaction's request and reply on the wire, the 30 ms of
// silence that ends a reply or the 300 ms the unanswered closing command waits, and its
// pause).
//
//   bench_vesk [folder holding the demo's ConfigFile, default: demo]

#include "BenchApplication.h"
#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CMyProgressCtrl.h"
#include "CfgVeskTMRDevInfo.h"
#include "CfgVeskTMRInputInfo.h"
#include "CfgVeskTMROutptInfo.h"
#include "ConfigSetLoader.h"
#include "DeviceEngine.h"
#include "FrameXmlReader.h"
#include "ModbusPersonality.h"
#include "PauseSeam.h"
#include "SimulatedLine.h"
#include "VeskFamily.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>
#include <functional>

namespace {

constexpr int kPort = 1;
constexpr double kBitsPerByte = 10.0;
constexpr double kSilenceMs = 30.0;
constexpr double kNoReplyMs = 300.0;
constexpr int kRequestBytes = 8;
const QString kPortType = QStringLiteral("COMforModbusVesk");

struct Phase {
    int transactions = 0;
    double ms = 0;
    double pausedMs = 0;
    double floorMs = 0;
};

// What a request and its reply cannot take less than, by what the relay received.
double FloorMs(const DeviceFields& request, int baudRate, int pauseMs)
{
    const bool closing = request.command == 6 && request.address == 0x201;
    const int replyBytes = closing ? 0 : request.command == 6 ? kRequestBytes : 5 + 2 * static_cast<int>(request.data);
    const double wireMs = (kRequestBytes + replyBytes) * kBitsPerByte * 1000.0 / baudRate;
    return wireMs + (closing ? kNoReplyMs : kSilenceMs) + pauseMs;
}

class VeskBench {
public:
    VeskBench() { qputenv("TESSEL_PORT_DIR", m_ports.path().toLocal8Bit()); }
    ~VeskBench()
    {
        SetPauseHandler({});
        m_manager.ClosePort();
        qunsetenv("TESSEL_PORT_DIR");
    }

    bool Connect(const QString& demoFolder)
    {
        if (const auto failure = ConfigSetLoader(demoFolder).Load()) {
            std::printf("cannot read the demo installation in %s: %s\n", qPrintable(demoFolder), qPrintable(failure->detail));
            return false;
        }
        const SerialPortTypeRecord* port = FindSerialPortType(kPortType);
        if (!port) {
            std::printf("the demo has no serial port type %s\n", qPrintable(kPortType));
            return false;
        }
        m_baudRate = port->BaudRate;
        std::printf("Vesk relay, general register map, %d baud %s %d %d, paced simulated line\n", port->BaudRate,
                    qPrintable(port->Parity), port->DataBits, port->StopBits);
        ConfigData().currentModel.SModbusVeskType = QStringLiteral("Standard");
        ConfigData().currentModel.seiralPortType = kPortType;
        auto engine = std::make_unique<DeviceEngine>(std::make_unique<ModbusPersonality>(VeskFamily::kRelaySlave));
        engine->SetFamily(VeskFamily::Relay());
        m_line = std::make_unique<SimulatedLine>(std::move(engine), LineTiming(port->BaudRate, true, 0));
        if (!m_line->LinkAsPort(m_ports.path(), kPort)
            || !m_manager.OpenPort(kPort, QStringLiteral("COM1"), port->BaudRate, port->Parity, port->DataBits,
                                   port->StopBits)) {
            std::printf("cannot open the simulated port: %s\n", qPrintable(m_line->ErrorString()));
            return false;
        }
        auto* progress = new CMyProgressCtrl(&m_workspace);
        m_devInfo = new CfgVeskTMRDevInfo(&m_manager, &m_workspace);
        m_input = new CfgVeskTMRInputInfo(&m_manager, &m_workspace);
        m_output = new CfgVeskTMROutptInfo(&m_manager, &m_workspace);
        for (CMyDlgST* page : std::initializer_list<CMyDlgST*>{m_devInfo, m_input, m_output}) {
            PageInfo info;
            page->GetPageInfo(info);
            page->SetPageInfo(info, nullptr, progress);
        }
        // The pauses are waited as the program waits them, and counted.
        SetPauseHandler([this](int ms) {
            m_pauses.append({Received().size(), ms});
            QEventLoop loop;
            QTimer::singleShot(ms, Qt::PreciseTimer, &loop, &QEventLoop::quit);
            loop.exec();
        });
        return true;
    }

    bool Upload() { return m_devInfo->UploadAll() && m_input->UploadAll() && m_output->UploadAll(); }
    bool Download() { return m_input->CheckAll() && m_input->DownloadAll() && m_output->CheckAll() && m_output->DownloadAll(); }

    bool Measure(const char* name, const std::function<bool()>& phase)
    {
        const qsizetype before = Received().size();
        const qsizetype pausesBefore = m_pauses.size();
        QElapsedTimer clock;
        clock.start();
        const bool ok = phase();
        Phase figures;
        figures.ms = clock.nsecsElapsed() / 1e6;
        const std::vector<DeviceFields> received = Received();
        figures.transactions = static_cast<int>(received.size() - before);
        for (qsizetype i = before; i < static_cast<qsizetype>(received.size()); ++i)
            figures.floorMs += FloorMs(received[i], m_baudRate, PauseBefore(i));
        for (qsizetype i = pausesBefore; i < m_pauses.size(); ++i)
            figures.pausedMs += m_pauses[i].ms;
        std::printf("%-34s %3d transactions  %7.0f ms  pauses %6.0f ms (%4.1f %%)  floor %7.0f ms  ratio %.3f%s\n", name,
                    figures.transactions, figures.ms, figures.pausedMs, 100.0 * figures.pausedMs / figures.ms,
                    figures.floorMs, figures.floorMs > 0 ? figures.ms / figures.floorMs : 0.0, ok ? "" : "  FAILED");
        return ok;
    }

private:
    struct Pause {
        std::size_t requestsBefore;
        int ms;
    };

    std::vector<DeviceFields> Received()
    {
        return m_line->WithEngine([](DeviceEngine& engine) { return static_cast<VeskFamily*>(engine.Family())->Received(); });
    }

    int PauseBefore(qsizetype request) const
    {
        for (const Pause& pause : m_pauses) {
            if (pause.requestsBefore == static_cast<std::size_t>(request))
                return pause.ms;
        }
        return 0;
    }

    QTemporaryDir m_ports;
    int m_baudRate = 0;
    std::unique_ptr<SimulatedLine> m_line;
    CCommManager m_manager;
    QWidget m_workspace;
    CfgVeskTMRDevInfo* m_devInfo = nullptr;
    CfgVeskTMRInputInfo* m_input = nullptr;
    CfgVeskTMROutptInfo* m_output = nullptr;
    QList<Pause> m_pauses;
};

} // namespace

int main(int argc, char** argv)
{
    BenchApplication app(argc, argv);

    VeskBench bench;
    if (!bench.Connect(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("demo")))
        return 1;
    const bool uploaded = bench.Measure("upload, three pages", [&] { return bench.Upload(); });
    return uploaded && bench.Measure("download, two pages + closing", [&] { return bench.Download(); }) ? 0 : 1;
}
