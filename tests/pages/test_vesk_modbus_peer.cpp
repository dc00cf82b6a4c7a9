// The Vesk pages' downloads as an independent Modbus RTU implementation sees them:
// libmodbus as the relay (slave 10) or the converter (slave 7) takes every write, the
// closing command included, into its holding registers.
#include "VeskPageFixture.h"

#include "CConfigObjProcess.h"
#include "CfgVeskTMRInputInfo.h"
#include "CfgVeskTMROutptInfo.h"
#include "CfgVeskVMAInputInfoDlg.h"
#include "LibmodbusServer.h"
#include "PseudoTerminal.h"

namespace {

// The port number under which the pseudo terminal is linked, and which the manager opens as COM3.
constexpr int kPort = 3;
// 0x210 is 528 registers, which covers the converter's closing register 0x200 and the relay's
// 0x201.
constexpr int kRegisters = 0x210;  // holding registers 0 up to the closing registers

class VeskModbusPeer : public VeskPageFixture {
protected:
    void StartPeer(Device device)
    {
        // UseModelOf selects the device's model and returns the slave address that the server must
        // answer on.
        const uint8_t slave = UseModelOf(device);
        // The pseudo terminal appears as port 3 in the fixture's port folder, and the manager then
        // opens it at 9600 baud with even parity, 8 data bits and 1 stop bit.
        ASSERT_TRUE(terminal.LinkAsPort(portFolder.path(), kPort)) << qPrintable(terminal.ErrorString());
        ASSERT_TRUE(manager.OpenPort(kPort, QStringLiteral("COM3"), 9600, QStringLiteral("E"), 8, 1));
        // The server answers on the master side of the terminal and serves kRegisters holding
        // registers starting at 0.
        server = std::make_unique<LibmodbusServer>(terminal.MasterFd(), slave, 0, kRegisters);
    }
    void TearDown() override
    {
        // The port is closed before the server is destroyed, and the base teardown runs last.
        manager.ClosePort();
        server.reset();
        VeskPageFixture::TearDown();
    }

    QList<uint16_t> Holding(std::initializer_list<int> addresses)
    {
        QList<uint16_t> words;
        for (int address : addresses)
            words << server->HoldingRegister(address);
        return words;
    }

    PseudoTerminal terminal;
    std::unique_ptr<LibmodbusServer> server;
};

} // namespace

TEST_F(VeskModbusPeer, ARelayTakesTheWritesOfBothPagesAndTheClosingCommand)
{
    StartPeer(Device::Relay);
    auto input = MakePage<CfgVeskTMRInputInfo>();
    auto output = MakePage<CfgVeskTMROutptInfo>();
    Enter(*input, "Wiring", QStringLiteral("4-Wiring"));
    Enter(*input, "PowerupDelay", QStringLiteral("2.5"));
    Enter(*input, "Hysteresis", QStringLiteral("1.5"));
    Enter(*input, "AlarmUpper", QStringLiteral("-12.5"));
    Enter(*input, "AlarmLower", QStringLiteral("-40"));
    Enter(*output, "RelayMode", QStringLiteral("Separated"));
    Enter(*output, "AlarmDelay", QStringLiteral("0.3"));
    Enter(*output, "AlarmCancelDelay", QStringLiteral("10"));
    Enter(*output, "AlarmMode", QStringLiteral("Under T Alarm + Locked"));
    ASSERT_TRUE(input->CheckAll());
    ASSERT_TRUE(input->DownloadAll());
    ASSERT_TRUE(output->CheckAll());
    ASSERT_TRUE(output->DownloadAll());
    // Sensor, power-up delay, alarms, delays, alarm mode, hysteresis, relay mode, wiring.
    EXPECT_EQ(Holding({9, 10, 11, 12, 13, 14, 15, 16, 17, 18}),
              (QList<uint16_t>{1, 2500, 0xFF83, static_cast<uint16_t>(-400), 300, 10000, 4, 15, 2, 4}));
    // 0x201 is 513, the register where the relay's closing command writes 170, which is 0xAA.
    EXPECT_EQ(server->HoldingRegister(0x201), 0xAA);
    // Ten setting writes plus the closing write.
    EXPECT_EQ(server->Answered(), 11);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
}

TEST_F(VeskModbusPeer, AConverterTakesTheWritesOfItsInputPageAndTheClosingCommand)
{
    StartPeer(Device::Converter);
    auto input = MakePage<CfgVeskVMAInputInfoDlg>();
    Choose(*input, "InputType", QStringLiteral("0-5V"));
    Enter(*input, "InputUpper", QStringLiteral("4.5"));
    Enter(*input, "InputLower", QStringLiteral("0.5"));
    Choose(*input, "OutputType", QStringLiteral("0-20 mA"));
    ASSERT_TRUE(input->CheckAll());
    ASSERT_TRUE(input->DownloadAll());
    // 0-5V is code 2, the limits go in tenths (4.5 as 45, 0.5 as 5), 0-20 mA is 16, and register
    // 0x200 holds the closing command's 3.
    EXPECT_EQ(Holding({20, 21, 22, 23, 0x200}), (QList<uint16_t>{2, 5, 45, 16, 3}));
    // Four setting writes plus the closing write.
    EXPECT_EQ(server->Answered(), 5);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
}
