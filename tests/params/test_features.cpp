/*
 * Runs each device feature's CheckConnection and PrepareDevice against a simulated device linked
 * as a serial port in a temporary folder. The fixture names that folder through TESSEL_PORT_DIR,
 * builds a DeviceEngine from a personality and a Recording family that logs each request before
 * handling it, and opens the manager on port 1. Tests compare the logged requests, a device
 * register and the recorded messages. TearDown closes the port, drops the line and resets the
 * language, the release mode and the current model, since these globals outlive a single test.
 */
#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CFeature_Cedar.h"
#include "CFeature_Larch.h"
#include "CFeature_RegularMaple.h"
#include "CFeature_ZorvAlder.h"
#include "CFeature_ZorvBirch.h"
#include "CedarPersonality.h"
#include "DeviceEngine.h"
#include "Language.h"
#include "MapleClosing.h"
#include "MapleFamily.h"
#include "MessageRecorder.h"
#include "RegularPersonality.h"
#include "SimulatedLine.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

// gtest finds this overload by argument type, so a failing comparison of DeviceFields prints
// command, address and data.
void PrintTo(const DeviceFields& fields, std::ostream* out)
{
    *out << "{command " << int(fields.command) << ", address " << fields.address << ", data " << fields.data << "}";
}

namespace {

constexpr int kPort = 1;

// What the device was asked, seen by the family before any answer (or fault).
class RequestLog {
public:
    // The virtual destructor makes the type polymorphic, which Requests() needs to dynamic_cast
    // the engine's family to it whatever Family the Recording wraps.
    virtual ~RequestLog() = default;
    std::vector<DeviceFields> requests;
};

template <class Family>
class Recording : public Family, public RequestLog {
public:
    using Family::Family;
    DeviceAnswer Handle(const DeviceFields& request, RegisterMemory& memory) override
    {
        requests.push_back(request);
        // Requests are only logged; the answer comes unchanged from the wrapped family.
        return Family::Handle(request, memory);
    }
};

// A device on COM1 of a port folder of its own, and the device manager with that port open.
class FeatureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(ports.isValid());
        // The port folder is set in the environment before any port is linked or opened.
        qputenv("TESSEL_PORT_DIR", ports.path().toLocal8Bit());
        g_strLanguage = QStringLiteral("English");
        manager.SetOwner(&owner);
    }

    void TearDown() override
    {
        // The manager's port is closed before the simulated line behind it is dropped.
        manager.ClosePort();
        line.reset();
        g_strLanguage.clear();
        g_strRelease.clear();
        // The model record is global and the tests write its fields, so it is reset to a default
        // record.
        ConfigData().currentModel = ModelVersionRecord{};
        qunsetenv("TESSEL_PORT_DIR");
    }

    void Connect(std::unique_ptr<DevicePersonality> personality, std::unique_ptr<DeviceFamily> family,
                 const QString& portType)
    {
        auto engine = std::make_unique<DeviceEngine>(std::move(personality));
        engine->SetFamily(std::move(family));
        // The line runs at 9600, the same baud rate OpenPort is given below.
        line = std::make_unique<SimulatedLine>(std::move(engine), LineTiming(9600, false));
        // An ASSERT inside a void helper only returns from the helper; the calling test goes on.
        ASSERT_TRUE(line->LinkAsPort(ports.path(), kPort)) << qPrintable(line->ErrorString());
        ASSERT_TRUE(manager.OpenPort(kPort, portType, 9600, QStringLiteral("N"), 8, 1));
    }

    void ConnectMaple(uint16_t deviceLayout)
    {
        // deviceLayout is the layout the device starts with, which the tests read back at
        // kChannelLayoutAddress.
        Connect(std::make_unique<RegularPersonality>(), std::make_unique<Recording<MapleFamily>>(deviceLayout),
                QStringLiteral("COMforRegular"));
    }

    // A Cedar-protocol device shipped in the current release mode with the model's frame bytes.
    void ConnectCedar()
    {
        const SCedarBlock& cedar = ConfigData().currentModel.SCedar;
        // The optional is dereferenced, so g_strRelease must already hold a known release name.
        const ReleaseMode mode = *CedarPersonality::ReleaseModeFromName(g_strRelease);
        Connect(std::make_unique<CedarPersonality>(mode, cedar.PasswordAA, cedar.Password55),
                std::make_unique<Recording<DeviceFamily>>(), QStringLiteral("COMforCedar"));
    }

    void MakeDeviceSilent()
    {
        line->WithEngine([](DeviceEngine& engine) {
            QString error;
            // This ASSERT leaves only the lambda, so the test continues even when the fault is
            // refused.
            ASSERT_TRUE(engine.SetFault({Fault::NoReply, 0, 0}, &error)) << qPrintable(error);
        });
    }

    std::vector<DeviceFields> Requests()
    {
        // The lambda returns the vector by value, so the log is copied out while the engine is
        // held.
        return line->WithEngine(
            [](DeviceEngine& engine) { return dynamic_cast<RequestLog*>(engine.Family())->requests; });
    }

    uint32_t DeviceRegister(uint16_t address)
    {
        return line->WithEngine([address](DeviceEngine& engine) { return engine.Memory().Cell(address); });
    }

    QTemporaryDir ports;
    QWidget owner;
    MessageRecorder messages;
    CCommManager manager;
    std::unique_ptr<SimulatedLine> line;
};

// The closing request every Maple case expects first, and the request the Cedar-protocol checks
// send.
const DeviceFields kClosing{13, 0x01FF, 0};
const DeviceFields kCedarProbe{0, 0, 0};

} // namespace

TEST_F(FeatureTest, MapleClosesAndSetsUpTheChannelLayoutByReleaseMode)
{
    struct Case {
        const char* release;
        const char* mcu;
        const char* numOfCH;
        uint16_t deviceLayout;
        std::vector<DeviceFields> requests;
        uint32_t layoutAfter;
        QStringList messages;
    };
    // Each case lists the requests expected after the closing and the layout register afterwards:
    // in the factory the layout is written with command 1 at 0x0100 using the catalogue code
    // (1In2Out is 12), while elsewhere command 2 reads it and only User with 11 against 12 warns;
    // 3In3Out gets nothing after the closing.
    const Case cases[] = {
        // Only Aducm361 devices keep a layout.
        {"Factory", "C8051F350", "1In2Out", 11, {kClosing}, 11, {}},
        {"Factory", "Aducm361", "1In2Out", 11, {kClosing, {1, 0x0100, 12}}, 12, {}},
        // Elsewhere the device's layout is compared, never written; a mismatch warns once.
        {"User", "Aducm361", "1In2Out", 11, {kClosing, {2, 0x0100, 0}}, 11, {"Error|CH Type Error!"}},
        {"Test", "Aducm361", "2In2Out", 22, {kClosing, {2, 0x0100, 0}}, 22, {}},
        {"Factory", "Aducm361", "3In3Out", 11, {kClosing}, 11, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.release) + " " + c.mcu + " " + c.numOfCH);
        g_strRelease = QString::fromUtf8(c.release);
        ConfigData().currentModel.SMapleZorv.solutionMCU = QString::fromUtf8(c.mcu);
        ConfigData().currentModel.SMapleZorv.numOfCH = QString::fromUtf8(c.numOfCH);
        ConnectMaple(c.deviceLayout);
        // Cleared after connecting so that only the feature's own messages count.
        messages.Clear();

        CFeature_RegularMaple feature;
        EXPECT_TRUE(feature.CheckConnection(manager));
        EXPECT_TRUE(feature.PrepareDevice(manager));
        EXPECT_EQ(Requests(), c.requests);
        EXPECT_EQ(DeviceRegister(MapleFamily::kChannelLayoutAddress), c.layoutAfter);
        EXPECT_EQ(messages.Texts(), c.messages);
        // The port is closed at the end of every case so that the next ConnectMaple can open it
        // again.
        manager.ClosePort();
    }
}

TEST(MapleChannelLayout, CodesOfTheCatalogueLayouts)
{
    EXPECT_EQ(MapleChannelCode(QStringLiteral("1In1Out")), 11);
    EXPECT_EQ(MapleChannelCode(QStringLiteral("1In2Out")), 12);
    EXPECT_EQ(MapleChannelCode(QStringLiteral("2In2Out")), 22);
    // Only catalogued layouts have a code: 2In1Out gives nullopt even though 1In2Out gives 12.
    EXPECT_EQ(MapleChannelCode(QStringLiteral("2In1Out")), std::nullopt);
}

TEST_F(FeatureTest, MapleStopsWhenTheClosingCommandIsNotAnswered)
{
    g_strRelease = QStringLiteral("Factory");
    ConfigData().currentModel.SMapleZorv.solutionMCU = QStringLiteral("Aducm361");
    ConfigData().currentModel.SMapleZorv.numOfCH = QStringLiteral("1In2Out");
    ConnectMaple(11);
    MakeDeviceSilent();

    // With the closing unanswered PrepareDevice fails with one failure message, and the factory
    // layout write never follows.
    EXPECT_FALSE(CFeature_RegularMaple().PrepareDevice(manager));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("error|Communication failure")});
    EXPECT_EQ(DeviceRegister(MapleFamily::kChannelLayoutAddress), 11u) << "no layout written after the failure";
}

TEST_F(FeatureTest, CedarChecksTheDeviceOnlyInTheFactory)
{
    // The personality is built with these frame bytes from the model.
    ConfigData().currentModel.SCedar.PasswordAA = 165;
    ConfigData().currentModel.SCedar.Password55 = 90;
    for (const char* release : {"Factory", "User", "Test"}) {
        SCOPED_TRACE(release);
        g_strRelease = QString::fromUtf8(release);
        ConnectCedar();
        CFeature_Cedar feature;
        EXPECT_TRUE(feature.CheckConnection(manager));
        EXPECT_TRUE(feature.PrepareDevice(manager));
        // Only the factory sends the probe; User and Test send nothing and still succeed.
        const std::vector<DeviceFields> expected =
            g_strRelease == QLatin1String("Factory") ? std::vector<DeviceFields>{kCedarProbe} : std::vector<DeviceFields>{};
        EXPECT_EQ(Requests(), expected);
        manager.ClosePort();
    }
    EXPECT_TRUE(messages.Texts().isEmpty());

    // A factory device that does not answer stops the start with the link's own message.
    g_strRelease = QStringLiteral("Factory");
    ConnectCedar();
    MakeDeviceSilent();
    EXPECT_FALSE(CFeature_Cedar().CheckConnection(manager));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("error|Communication failure")});
}

TEST_F(FeatureTest, LarchStartsOnlyWhenTheDeviceAnswersAndOtherwiseAsksToCheckTheWiring)
{
    // Outside the factory the request carries the model's own frame bytes.
    g_strRelease = QStringLiteral("User");
    ConfigData().currentModel.SCedar.PasswordAA = 195;
    ConfigData().currentModel.SCedar.Password55 = 60;
    ConnectCedar();
    EXPECT_TRUE(CFeature_Larch().CheckConnection(manager));
    // Unlike Cedar, Larch sends the probe outside the factory as well.
    EXPECT_EQ(Requests(), std::vector<DeviceFields>{kCedarProbe});
    EXPECT_TRUE(messages.Texts().isEmpty());

    struct Case {
        const char* language;
        QStringList messages;
    };
    const Case cases[] = {
        {"English",
         {"error|Communication failure", "Info|Please check the wiring and select correct model series"}},
        {"", {"error|通讯失败", "Info|请检查接线是否正确，型号选择是否正确。"}},
    };
    // From here the device never answers, so each run fails with the failure message followed by
    // the wiring hint.
    MakeDeviceSilent();
    for (const Case& c : cases) {
        g_strLanguage = QString::fromUtf8(c.language);
        messages.Clear();
        EXPECT_FALSE(CFeature_Larch().CheckConnection(manager));
        EXPECT_EQ(messages.Texts(), c.messages);
    }
}

TEST_F(FeatureTest, PlainAlderAndBirchFeaturesNeverTouchTheDeviceNorFail)
{
    // No port is open: any device access would fail and say so.
    CTypeFeature plain;
    CFeature_ZorvAlder alder;
    CFeature_ZorvBirch birch;
    // All three succeed on a closed manager and add no messages.
    for (CTypeFeature* feature : std::initializer_list<CTypeFeature*>{&plain, &alder, &birch}) {
        EXPECT_TRUE(feature->CheckConnection(manager));
        EXPECT_TRUE(feature->PrepareDevice(manager));
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}
