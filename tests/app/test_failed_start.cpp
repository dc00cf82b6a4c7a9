// A start of communication that fails, because the device does not answer or because its
// port does not open, leaves the model started before as it was: its pages, its protocol,
// its flow, the window title and the remembered choice. What the technician does next
// (save a parameter file, download, run a flow step) is done for that model, in its protocol.
#include "AutoCalStatus.h"
#include "CConfigXmlData.h"
#include "CMyTabCtrl.h"
#include "CTesselDlg.h"
#include "CedarPersonality.h"
#include "ConfigDlg.h"
#include "DemoBench.h"
#include "Language.h"
#include "LocalEntryFile.h"
#include "ModelSelectDlg.h"
#include "ParameterFile.h"
#include "PortNames.h"
#include "RegularPersonality.h"

#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QListWidget>
#include <QSerialPort>

#include <gtest/gtest.h>

namespace {

const QString kCedarSeries = QStringLiteral("Cedar 安全温度变送器");
const QString kCedarModel = QStringLiteral("CDR-R1");
const QString kMapleSeries = QStringLiteral("Maple 温度隔离器");
const QString kMapleModel = QStringLiteral("MPL-R11");
constexpr int kDevicePort = 1;  // the bench's device
constexpr int kOtherPort = 3;   // a port the Maple model lists besides it
constexpr uint16_t kCedarUpperRange = 58;  // float

void Choose(QListWidget* list, const QString& text)
{
    const QList<QListWidgetItem*> items = list->findItems(text, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << text.toStdString();
    list->setCurrentItem(items.constFirst());
}

// How many of these bytes make up whole requests of a Cedar device in the factory framing.
qsizetype CedarRequestBytes(QByteArray bytes)
{
    const CedarPersonality cedar;
    qsizetype total = 0;
    for (QByteArray request = cedar.TakeRequest(bytes); !request.isEmpty(); request = cedar.TakeRequest(bytes))
        total += request.size();
    return total;
}

QByteArray TakeHeard(SimulatedLine& line)
{
    return line.WithEngine([](DeviceEngine& engine) { return engine.TakeHeard(); });
}

} // namespace

TEST(FailedStart, LeavesTheStartedModelWithItsPagesProtocolAndFlow)
{
    DemoBench bench;
    ASSERT_TRUE(bench.Start(DemoBench::Family::Cedar, kCedarSeries, kCedarModel));
    CTesselDlg& main = bench.Main();
    ModelSelectDlg& selection = *main.ModelSelectPage();
    ConfigDlg& config = *main.ConfigPage();
    const QString title = main.windowTitle();
    const int tabIndex = main.Tab()->CurrentIndex();

    // A Maple isolator on another port, listed for the Maple model and then taken by another
    // program before the start.
    SimulatedLine other(std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>()),
                        LineTiming(115200, false));
    ASSERT_TRUE(other.LinkAsPort(qEnvironmentVariable("TESSEL_PORT_DIR"), kOtherPort));
    Choose(selection.SeriesList(), kMapleSeries);
    Choose(selection.ModelList(), kMapleModel);
    ASSERT_GE(selection.PortCombo()->findText(QStringLiteral("COM3")), 0);

    struct Case {
        const char* name;
        const char* language;
        int port;
        QStringList messages;
        const char* status;
    };
    const Case cases[] = {
        {"device silent", "English", kDevicePort, {"error|Communication failure"},
         "Communication with MPL-R11 did not start; CDR-R1 stays the current model."},
        {"port held by another program", "", kOtherPort, {"Tessel|串口初始化失败，请检查接线或选择其他端口!"},
         "型号MPL-R11未能启动通讯，当前型号仍为CDR-R1。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_strLanguage = QString::fromUtf8(c.language);
        bench.messages.Clear();
        selection.PortCombo()->setCurrentIndex(selection.PortCombo()->findText(QStringLiteral("COM%1").arg(c.port)));
        {
            QSerialPort holder(PortDeviceName(kOtherPort));
            if (c.port == kOtherPort)
                ASSERT_TRUE(holder.open(QIODevice::ReadWrite));
            else
                bench.SilenceDevice();
            EXPECT_FALSE(main.StartCommunication());
        }
        bench.Device().WithEngine([](DeviceEngine& engine) { engine.SetFault({}, nullptr); });
        EXPECT_EQ(bench.messages.Texts(), c.messages);
        EXPECT_EQ(selection.StartStatus()->text(), QString::fromUtf8(c.status));

        const CConfigXmlData& data = ConfigData();
        EXPECT_EQ(data.currentModelName, kCedarModel);
        EXPECT_EQ(data.currentModel.seiralPortType, QStringLiteral("COMforCedar"));
        EXPECT_EQ(data.currentPort, kDevicePort);
        EXPECT_EQ(main.windowTitle(), title);
        EXPECT_EQ(main.Tab()->CurrentIndex(), tabIndex);
        LocalEntryRecord remembered;
        ASSERT_TRUE(ReadLocalEntry(LocalEntryPath(), remembered));
        EXPECT_EQ(remembered.nameOfModel, kCedarModel);
        EXPECT_EQ(remembered.nrComForInstrument, kDevicePort);

        // Upload, Save File, Download and a step of the flow, all for the Cedar transmitter.
        g_strLanguage = QStringLiteral("English");
        bench.messages.Clear();
        bench.Device().WithEngine([](DeviceEngine& engine) { engine.KeepHeard(); });
        TakeHeard(bench.Device());
        EXPECT_TRUE(config.UploadAllPages());
        const QString path = QDir::current().filePath(QStringLiteral("saved.xml"));
        ASSERT_TRUE(config.SaveParametersTo(path));
        ParameterFileRecord saved;
        ASSERT_TRUE(ReadParameterFile(path, saved));
        EXPECT_EQ(saved.modelName, kCedarModel);

        const auto kept = bench.Device().WithEngine([](DeviceEngine& engine) { return engine.Memory().Cells(); });
        EXPECT_TRUE(config.DownloadAllPages());
        EXPECT_EQ(bench.Device().WithEngine([](DeviceEngine& engine) { return engine.Memory().Cells(); }), kept)
            << "the values read are written back as they were";

        ASSERT_GE(data.currentSteps.size(), 4);
        AutoSetStep step = data.currentSteps[3];
        EXPECT_EQ(step.targetObject, QStringLiteral("TemUpper"));
        EXPECT_TRUE(IsSuccessCode(main.ExecuteStep(step)));
        EXPECT_FLOAT_EQ(bench.DeviceFloat(kCedarUpperRange), 150.0f);

        const QByteArray heard = TakeHeard(bench.Device());
        EXPECT_FALSE(heard.isEmpty());
        EXPECT_EQ(CedarRequestBytes(heard), heard.size()) << "nothing but Cedar requests: " << heard.toHex(' ').data();
        // The Cedar transmitter's own end of a download, for the page and for the step.
        const QStringList committed = {"Info|Please confirm the downloaded data, and choose whether data go into effect",
                                       "Info|Data write effective！"};
        EXPECT_EQ(bench.messages.Texts(), committed + committed);
    }

    // A start that works clears the line.
    Choose(selection.SeriesList(), kCedarSeries);
    Choose(selection.ModelList(), kCedarModel);
    ASSERT_TRUE(main.StartCommunication());
    EXPECT_TRUE(selection.StartStatus()->text().isEmpty());
}
