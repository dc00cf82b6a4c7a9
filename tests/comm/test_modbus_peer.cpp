// Our Modbus frames against an independent implementation: libmodbus as the RTU server
// (slave 10) at the device end of the line.
#include "LibmodbusServer.h"
#include "LinkFixture.h"

#include "CConfigXmlData.h"
#include "Crc16.h"

namespace {
// Slave address 10 is 0x0a, the first byte of every reply checked below.
constexpr int kSlave = 10;
// The server holds registers 0x0400 to 0x040F, so 0x0402, 0x0405 and 0x0401 are inside it, while
// 0x0000 and 0x0001 lie outside it.
constexpr int kFirstRegister = 0x0400;
constexpr int kRegisters = 16;

class ModbusPeer : public LinkFixture {
protected:
    void SetUp() override
    {
        LinkFixture::SetUp();
        // Selects Modbus framing before the port is opened.
        ConfigData().currentModel.seiralPortType = QStringLiteral("COMforModbusVesk");
        ASSERT_TRUE(OpenPort());
        // The server runs on the master end of the same line, so it is created only after our side
        // has opened the port.
        server = std::make_unique<LibmodbusServer>(line.MasterFd(), kSlave, kFirstRegister, kRegisters);
    }
    void TearDown() override
    {
        // Releases the server first, so its end of the line is gone before the fixture's teardown
        // runs.
        server.reset();
        LinkFixture::TearDown();
    }

    // Reads through one bare transaction, as our parser refuses libmodbus' byte count.
    void ReadRequest(int function, int start, int count)
    {
        manager.modbusRequest.slave = kSlave;
        manager.modbusRequest.function = static_cast<uint8_t>(function);
        // The start is split high then low: 0x0405 gives 0x04 and 0x05. countHigh stays 0, so
        // count must fit in one byte.
        manager.modbusRequest.startHigh = static_cast<uint8_t>(start >> 8);
        manager.modbusRequest.startLow = static_cast<uint8_t>(start);
        manager.modbusRequest.countHigh = 0;
        manager.modbusRequest.countLow = static_cast<uint8_t>(count);
    }

    std::unique_ptr<LibmodbusServer> server;
};
} // namespace

TEST_F(ModbusPeer, AcceptsOurWriteAndWeAcceptItsEcho)
{
    // Function 6 writes one register. The echo holds the register and the value, high byte first,
    // as the expected array shows.
    ASSERT_TRUE(manager.WriteModbusRegister(kSlave, 6, 0x0402, 0xBEEF));
    EXPECT_EQ(server->HoldingRegister(0x0402), 0xBEEF);
    EXPECT_EQ(manager.modbusReply.echo, (std::array<uint8_t, 4>{0x04, 0x02, 0xBE, 0xEF}));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(ModbusPeer, AnswersOurReadRequests)
{
    server->HoldingRegister(0x0405) = 0x1234;
    server->InputRegister(0x0401) = 0xA55A;
    struct Case {
        int function;
        int start;
        QByteArray data;
    };
    const Case cases[] = {{3, 0x0405, QByteArray::fromHex("1234")}, {4, 0x0401, QByteArray::fromHex("a55a")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.function);
        ReadRequest(c.function, c.start, 1);
        EXPECT_FALSE(manager.Transact(QStringLiteral("COMforModbusVesk"))); // byte count 2, not 1 register
        const QByteArray reply = manager.RxBuffer();
        // Slave, function, byte count 2, two data bytes and two CRC bytes make 7.
        ASSERT_EQ(reply.size(), 7);
        EXPECT_EQ(reply.left(3), QByteArray::fromHex("0a") + char(c.function) + char(2));
        EXPECT_EQ(reply.mid(3, 2), c.data);
        EXPECT_EQ(Crc16(reply, 0, 6), 0); // its CRC agrees with ours
    }
}

TEST_F(ModbusPeer, WeRejectItsExceptionReplies)
{
    ReadRequest(3, 0x0000, 1); // not a register of this server
    EXPECT_FALSE(manager.Transact(QStringLiteral("COMforModbusVesk")));
    // 0x83 is function 3 with its high bit set, followed by exception code 2 for an address
    // outside the server.
    EXPECT_EQ(manager.RxBuffer().left(3), QByteArray::fromHex("0a8302"));

    // This reuses the request from above with function 6. It targets register 0x0001, which is
    // outside the server, so the reply is 0x86 02.
    manager.modbusRequest.function = 6;
    manager.modbusRequest.regHigh = 0x00;
    manager.modbusRequest.regLow = 0x01;
    EXPECT_FALSE(manager.Transact(QStringLiteral("COMforModbusVesk")));
    EXPECT_EQ(manager.RxBuffer().left(3), QByteArray::fromHex("0a8602"));
}
