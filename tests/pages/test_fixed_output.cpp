/*
 * Drives the fixed-output panel against a simulated Regular-protocol device linked as COM3 and
 * checks the exact frames the panel sends. The fixture builds a DeviceEngine whose family is
 * EchoingDevice, links its SimulatedLine into a temporary port folder and opens the manager on it.
 * The panel talks only through the manager. Each test reads the recorded requests back with
 * TakeFrames and the shown messages through MessageRecorder. Store seeds device memory and
 * UseMaple seeds the configured model before the panel acts, so the values the panel reads and the
 * limits it applies come from there.
 */
#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CMySliderCtrl.h"
#include "DeviceEngine.h"
#include "DeviceFamily.h"
#include "FixedOutputPanel.h"
#include "Language.h"
#include "MessageRecorder.h"
#include "RegularPersonality.h"
#include "SimulatedLine.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <utility>

namespace {

// A Regular-protocol device that keeps its words, records every request, and acknowledges
// every other command by echoing it: the frames the panel sends are what is under test.
// Used under the line's lock (SimulatedLine::WithEngine).
class EchoingDevice : public DeviceFamily {
public:
    // Every request is appended before it is answered, so refused or failing commands are still
    // recorded in order. Word writes and reads (commands 1 and 2) get DeviceAnswer::Generic(), and
    // any other command is answered with the request itself, so the panel's own frame comes back
    // as its reply.
    DeviceAnswer Handle(const DeviceFields& request, RegisterMemory&) override
    {
        m_requests.append(request);
        const bool wordAccess = request.command == kWriteWord || request.command == kReadWord;
        return wordAccess ? DeviceAnswer::Generic() : DeviceAnswer::Reply(request);
    }
    // The requests so far; a read carries whatever data the request before it had, so only
    // its address counts.
    QList<DeviceFields> Take()
    {
        // std::exchange hands back the list and leaves it empty, so each call returns only the
        // requests made since the previous call.
        QList<DeviceFields> requests = std::exchange(m_requests, {});
        for (DeviceFields& request : requests) {
            if (request.command == kReadWord)
                request.data = 0;
        }
        return requests;
    }

private:
    static constexpr uint8_t kWriteWord = 1;
    static constexpr uint8_t kReadWord = 2;
    QList<DeviceFields> m_requests;
};

// Builds an expected request; data defaults to 0, which is also what Take leaves in every read.
DeviceFields Frame(uint8_t command, uint16_t address, uint32_t data = 0)
{
    return {command, address, data};
}

// The panel of a Regular-protocol family's page, on a simulated device at COM3.
class FixedOutput : public ::testing::Test {
protected:
    static constexpr int kPort = 3;

    FixedOutput() : manager(ReplyTiming{10, 300}) {}

    // Order matters here. The device is linked into the folder and TESSEL_PORT_DIR is set before
    // OpenPort runs. device keeps a raw pointer into the family that the engine owns after
    // SetFamily, and it stays valid only while line lives.
    void SetUp() override
    {
        ASSERT_TRUE(portFolder.isValid());
        g_strLanguage = QStringLiteral("English");
        auto engine = std::make_unique<DeviceEngine>(std::make_unique<RegularPersonality>());
        auto family = std::make_unique<EchoingDevice>();
        device = family.get();
        engine->SetFamily(std::move(family));
        line = std::make_unique<SimulatedLine>(std::move(engine), LineTiming(9600, false, 0));
        // If linking fails, the line's error text is printed with the assertion.
        ASSERT_TRUE(line->LinkAsPort(portFolder.path(), kPort)) << line->ErrorString().toStdString();
        qputenv("TESSEL_PORT_DIR", portFolder.path().toLocal8Bit());
        manager.SetOwner(&mainWindow);
        ASSERT_TRUE(manager.OpenPort(kPort, QStringLiteral("COM3"), 9600, QStringLiteral("N"), 8, 1));
    }
    // The port closes before the line behind it is destroyed. The language and current model are
    // reset because they outlive the fixture and the next test would otherwise inherit them.
    void TearDown() override
    {
        manager.ClosePort();
        line.reset();
        qunsetenv("TESSEL_PORT_DIR");
        g_strLanguage.clear();
        ConfigData().currentModel = ModelVersionRecord{};
    }

    // A Maple model: processor, channel layout and loop power as given.
    static void UseMaple(const char* processor, const char* channels, const char* power = "")
    {
        // Writes straight into the current model's Maple block. The panel's channel layout follows
        // it at construction, so call this before building the panel.
        SMapleZorvBlock& maple = ConfigData().currentModel.SMapleZorv;
        maple.solutionMCU = QString::fromLatin1(processor);
        maple.numOfCH = QString::fromLatin1(channels);
        maple.isLoopPower = QString::fromLatin1(power);
    }
    void Store(uint16_t address, uint16_t value)
    {
        // Runs under the line's lock, like every access the test makes to the engine.
        line->WithEngine([=](DeviceEngine& engine) { engine.Memory().SetCell(address, value); });
    }
    QList<DeviceFields> TakeFrames()
    {
        // Collecting under the lock keeps the device from appending while the list is swapped out.
        return line->WithEngine([this](DeviceEngine&) { return device->Take(); });
    }

    // Members are destroyed in reverse order: the manager goes first, before the window it was
    // given as owner, and the line goes before the folder it is linked in.
    QTemporaryDir portFolder;
    std::unique_ptr<SimulatedLine> line;
    EchoingDevice* device = nullptr;
    QWidget mainWindow;
    MessageRecorder messages;
    CCommManager manager;
};

} // namespace

// The slider works in microamperes and the edit shows milliamperes to three decimals, so 12000
// reads "12.000". Each accepted click sends command 14 at 352 with the microampere value. Each of
// the three refused texts sends nothing and adds one range error, while "abc" passes as 0 mA. Exit
// sends command 13.
TEST_F(FixedOutput, BirchDrivesMicroamperesWithinItsOutputsAndLeavesWith13)
{
    FixedOutputPanel panel(&manager, FixedOutputCommands::Birch(), &mainWindow);
    // Birch has no channel choice.
    EXPECT_EQ(panel.channelCombo, nullptr);
    panel.slider->setValue(12000);
    EXPECT_EQ(panel.currentEdit->text(), QStringLiteral("12.000"));
    panel.outputButton->click();
    panel.currentEdit->setText(QStringLiteral("4.005"));
    panel.outputButton->click();
    // Beyond what the device can drive: 70 mA would reach it as the wrapped word 4464.
    for (const char* refused : {"22.001", "70", "-1"}) {
        panel.currentEdit->setText(QString::fromLatin1(refused));
        panel.outputButton->click();
    }
    panel.currentEdit->setText(QStringLiteral("abc"));  // no number: 0 mA
    panel.outputButton->click();
    panel.exitButton->click();
    // The expected frames in order are 12000, 4005, 0 and then the exit command; no frame appears
    // for the three refused currents.
    EXPECT_EQ(TakeFrames(), (QList<DeviceFields>{Frame(14, 352, 12000), Frame(14, 352, 4005), Frame(14, 352, 0),
                                                 Frame(13, 352)}));
    EXPECT_EQ(messages.Texts(), QStringList(3, QStringLiteral("error|固定输出超出范围：0~22mA")));
}

// Each click reads the 4 mA and 20 mA values stored for the selected output (command 2, in that
// order). It scales 12 mA by their span into a code and writes that code with command 12 at 511.
// Exit then sends 13 at the same address.
TEST_F(FixedOutput, MapleDrivesTheCodeOfItsStoredOutputCalibration)
{
    struct Case {
        const char* processor;
        const char* channels;
        const char* power;
        int channel;          // selected in the channel choice; -1: the panel has none
        uint16_t stored4mA;   // where the device keeps them
        uint16_t stored20mA;
        uint16_t code;        // for 12 mA
    };
    const Case cases[] = {
        // 2080 + 8420 x (12000 - 4000) / (20000 - 4000)
        {"C8051F350", "1In1Out", "", -1, 320, 322, 6290},
        {"C8051F350", "2In2Out", "", 1, 320, 322, 6290},
        {"Aducm361", "1In2Out", "", 0, 320, 322, 6290},
        {"Aducm361", "2In2Out", "", 1, 288, 290, 6290},
        // One output: its 4 mA value where output 2's would be, its 20 mA value as output 1's.
        {"Aducm361", "1In1Out", "", -1, 288, 322, 6290},
        // 2530 + 10030 x 8000 / 16000
        {"C8051F350", "1In1Out", "Looppower", -1, 320, 322, 7545},
    };
    // One fixture and device serve every case. Each panel is built after its model is set, and the
    // frames are taken at the end of the case, so no case sees another's frames.
    for (const Case& c : cases) {
        UseMaple(c.processor, c.channels, c.power);
        FixedOutputPanel panel(&manager, FixedOutputCommands::Maple(), &mainWindow);
        // A channel choice exists exactly when the case gives a channel.
        ASSERT_EQ(panel.channelCombo != nullptr, c.channel >= 0) << c.channels;
        if (panel.channelCombo) {
            EXPECT_EQ(panel.channelCombo->count(), 2);
            EXPECT_EQ(panel.channelCombo->currentText(), QStringLiteral("CH1"));
            // With Aducm361 2In2Out, index 1 reads 288/290, and with 1In2Out, index 0 reads
            // 320/322. With C8051F350 2In2Out, index 1 still reads 320/322.
            panel.channelCombo->setCurrentIndex(c.channel);
        }
        // All four candidate places are zeroed first, so a value left by an earlier case can't
        // stand in for the one the panel should read.
        for (uint16_t address : {320, 322, 288, 290})
            Store(address, 0);
        Store(c.stored4mA, 4000);
        Store(c.stored20mA, 20000);
        panel.slider->setValue(12000);
        panel.outputButton->click();
        panel.exitButton->click();
        EXPECT_EQ(TakeFrames(), (QList<DeviceFields>{Frame(2, c.stored4mA), Frame(2, c.stored20mA),
                                                     Frame(12, 511, c.code), Frame(13, 511)}))
            << c.processor << " " << c.channels << " channel " << c.channel;
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// The calibration values are read before the current is checked, so even refused currents leave
// two reads. Unlike Birch, "abc" (0 mA) is refused here.
TEST_F(FixedOutput, MapleRefusesCurrentsOutside3To22mAAndAnUncalibratedOutput)
{
    UseMaple("C8051F350", "1In1Out");
    FixedOutputPanel panel(&manager, FixedOutputCommands::Maple(), &mainWindow);
    Store(320, 4000);
    Store(322, 20000);
    for (const char* refused : {"2.999", "22.001", "abc"}) {
        messages.Clear();
        panel.currentEdit->setText(QString::fromLatin1(refused));
        panel.outputButton->click();
        EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("error|固定输出超出范围：3~22mA")}) << refused;
        EXPECT_EQ(TakeFrames(), (QList<DeviceFields>{Frame(2, 320), Frame(2, 322)})) << "nothing driven";
    }
    messages.Clear();
    panel.currentEdit->setText(QStringLiteral("3"));
    panel.outputButton->click();
    panel.currentEdit->setText(QStringLiteral("22"));
    panel.outputButton->click();
    EXPECT_TRUE(messages.Texts().isEmpty());
    // At 3 mA the code is 2080 + 8420 x (3000 - 4000) / 16000 = 1553.75, sent as 1553. At 22 mA it
    // is 2080 + 8420 x 18000 / 16000 = 11552.5, sent as 11552. In both cases the fraction is
    // dropped.
    EXPECT_EQ(TakeFrames(), (QList<DeviceFields>{Frame(2, 320), Frame(2, 322), Frame(12, 511, 1553), Frame(2, 320),
                                                 Frame(2, 322), Frame(12, 511, 11552)}));

    // Equal stored values leave no span to scale by.
    Store(322, 4000);
    panel.currentEdit->setText(QStringLiteral("12"));
    panel.outputButton->click();
    EXPECT_EQ(messages.Texts(),
              QStringList{QStringLiteral("error|The stored 4mA and 20mA output values are equal, "
                                         "please calibrate the output first")});
    // Both values are still read before the span is found empty, and no code is written.
    EXPECT_EQ(TakeFrames(), (QList<DeviceFields>{Frame(2, 320), Frame(2, 322)}));
}
