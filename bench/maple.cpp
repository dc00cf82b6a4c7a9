// A complete configuration of a Maple thermocouple isolator (the demo's MPL-T11L, type K)
// against the simulated device at the line speed of the model's serial port type: every
// parameter of the three pages uploaded, then every parameter and the type K reference
// tables downloaded. Each Regular transaction is a 7-byte request and a 7-byte reply, and
// a reply is complete only after 30 ms of silence, so n transactions cannot take less than
// n x (wire time of 14 bytes + 30 ms). The ratio to that floor is what the pages, the
// communication manager and the event loop add.
//
//   bench_maple [folder holding the demo's ConfigFile, default: demo]

#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CMyProgressCtrl.h"
#include "ConfigMapleDevInfoDlg.h"
#include "ConfigMapleInputDlg.h"
#include "ConfigMapleOutputDlg.h"
#include "ConfigSetLoader.h"
#include "DeviceEngine.h"
#include "FrameXmlReader.h"
#include "MapleFamily.h"
#include "RegularFrame.h"
#include "RegularPersonality.h"
#include "SimulatedLine.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kPort = 1;
constexpr double kSilenceMs = 30.0;
const QString kModel = QStringLiteral("MPL-T11L");
const QString kSensor = QStringLiteral("K");

bool UseModel(const QString& name)
{
    for (const SeriesRecord& series : std::as_const(ConfigData().seriesList)) {
        for (const ModelRecord& model : series.models) {
            if (model.modelName == name) {
                ConfigData().currentModelName = name;
                ConfigData().currentModel = model.versions.constFirst();
                return true;
            }
        }
    }
    return false;
}

class Bench {
public:
    Bench(SimulatedLine& line, int baud) : m_line(line), m_baud(baud) {}

    // Runs one phase and prints its figures; false when the phase failed.
    bool Measure(const char* name, const std::function<bool()>& phase)
    {
        const int before = Requests();
        QElapsedTimer clock;
        clock.start();
        const bool ok = phase();
        const double ms = clock.nsecsElapsed() / 1e6;
        const int transactions = Requests() - before;
        const double wireMs = 2 * kRegularFrameSize * 10'000.0 / m_baud;
        const double floorMs = transactions * (wireMs + kSilenceMs);
        std::printf("%-42s %4d transactions  %8.0f ms  floor %8.0f ms  (%.2f ms wire + %.0f ms each)  ratio %.3f%s\n", name,
                    transactions, ms, floorMs, wireMs, kSilenceMs, transactions ? ms / floorMs : 0.0,
                    ok ? "" : "  FAILED");
        return ok;
    }

private:
    int Requests()
    {
        return m_line.WithEngine([](DeviceEngine& engine) { return static_cast<MapleFamily*>(engine.Family())->Requests(); });
    }

    SimulatedLine& m_line;
    int m_baud;
};

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("tessel.*=false"));

    const QString demo = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("demo");
    if (const auto failure = ConfigSetLoader(demo).Load()) {
        std::printf("cannot read the demo installation in %s: %s\n", qPrintable(demo), qPrintable(failure->detail));
        return 1;
    }
    const SerialPortTypeRecord* port = nullptr;
    if (!UseModel(kModel) || !(port = FindSerialPortType(ConfigData().currentModel.seiralPortType))) {
        std::printf("the demo has no model %s with a serial port type\n", qPrintable(kModel));
        return 1;
    }

    QTemporaryDir folder;
    qputenv("TESSEL_PORT_DIR", folder.path().toLocal8Bit());
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
    engine->SetFamily(std::make_unique<MapleFamily>());
    // A type K thermocouple isolator set to 0 to 1000 °C.
    engine->Memory().SetCell(MapleFamily::kYearAndGraduation, 24 << 8 | 17);
    engine->Memory().SetCell(MapleFamily::kDeviceType, 2);
    engine->Memory().SetCell(MapleFamily::kUpperCH1, 1300);
    SimulatedLine line(std::move(engine), LineTiming(port->BaudRate, true, 0));
    CCommManager manager;
    if (!line.LinkAsPort(folder.path(), kPort)
        || !manager.OpenPort(kPort, QStringLiteral("COM1"), port->BaudRate, port->Parity, port->DataBits, port->StopBits)) {
        std::printf("cannot open the simulated port: %s\n", qPrintable(line.ErrorString()));
        return 1;
    }

    QWidget workspace;
    CMyProgressCtrl progress(&workspace);
    ConfigMapleDevInfoDlg devInfo(&manager, &workspace);
    ConfigMapleInputDlg input(&manager, &workspace);
    ConfigMapleOutputDlg output(&manager, &workspace);
    const std::vector<CMyDlgST*> pages{&devInfo, &input, &output};
    for (CMyDlgST* page : pages) {
        PageInfo info;
        page->GetPageInfo(info);
        page->SetPageInfo(info, nullptr, &progress);
    }

    std::printf("%s, %s, %d baud %s %d %d, paced simulated line\n", qPrintable(kModel), qPrintable(kSensor),
                port->BaudRate, qPrintable(port->Parity), port->DataBits, port->StopBits);
    Bench bench(line, port->BaudRate);
    const bool uploaded = bench.Measure("upload, three pages", [&] {
        for (CMyDlgST* page : pages) {
            if (!page->UploadAll())
                return false;
        }
        return true;
    });
    if (!uploaded || input.pageInfo.objects.constFirst()->valueText != kSensor) {
        std::printf("the upload did not find the %s graduation\n", qPrintable(kSensor));
        return 1;
    }
    const QByteArray downloadName = QStringLiteral("download, three pages + %1 table words").arg(input.TableWordCount()).toUtf8();
    const bool downloaded = bench.Measure(downloadName.constData(), [&] {
        for (CMyDlgST* page : pages) {
            if (!page->CheckAll() || !page->DownloadAll())
                return false;
        }
        return input.DownloadTables();
    });
    manager.ClosePort();
    return downloaded ? 0 : 1;
}
