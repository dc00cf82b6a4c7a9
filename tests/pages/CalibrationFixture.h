#pragma once

#include "CCommManager.h"
#include "ControlCommands.h"
#include "DeviceFamily.h"
#include "MessageRecorder.h"
#include "ModelRecords.h"
#include "SimulatedLine.h"

#include <QList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <utility>

// Sees every request a simulated device receives and hands it on to the device's family
// (or to the protocol's plain register access). It can refuse the writes to one address
// with a reply that does not echo the request, as a device that cannot store it, and leave
// one request (command, address) unanswered.
class RecordingFamily : public DeviceFamily {
public:
    explicit RecordingFamily(std::unique_ptr<DeviceFamily> inner) : m_inner(std::move(inner)) {}

    void InitialiseMemory(RegisterMemory& memory) override;
    DeviceAnswer Handle(const DeviceFields& request, RegisterMemory& memory) override;
    DeviceFamily* Inner() const { return m_inner.get(); }

    QList<DeviceFields> requests;
    std::optional<uint16_t> refusedAddress;
    std::optional<std::pair<uint8_t, uint16_t>> unansweredRequest;

private:
    std::unique_ptr<DeviceFamily> m_inner;
};

// The simulator's Cedar transmitter (recorded) on the port COM3 of a port folder of its own, a device
// manager that talks to it with instant replies, the current model a Cedar RTD model with
// the demo's limits, English texts and a recorder for the messages.
class CalibrationFixture : public ::testing::Test {
protected:
    static constexpr int kPort = 3;

    CalibrationFixture();
    void SetUp() override;
    void TearDown() override;

    // A Cedar model with the demo installation's limits and the given input type.
    static ModelVersionRecord CedarModel(const QString& inputType);
    void UseModel(const QString& inputType);

    // Runs a control command of the simulator; fails the test unless it answers "ok".
    void Control(const QString& command);
    // The requests the device has received (command, address, data; reads without data),
    // and forgets them.
    QList<DeviceFields> TakeRequests();
    void RefuseWritesTo(uint16_t address);
    // A register of the device as a read sees it.
    uint32_t DeviceValue(uint16_t address, int bytes);
    float DeviceFloat(uint16_t address);

    QTemporaryDir portFolder;
    SimulatedLine line;
    ControlCommands control{line};
    QWidget mainWindow;
    MessageRecorder messages;
    CCommManager manager;
};

bool IsRead(const DeviceFields& request);

class CMySettingDlgST;
// The keys of a page's points, then of its read-back values, in page order.
QStringList PageKeys(const CMySettingDlgST& page);

// A request as the tests write them down.
DeviceFields Request(uint8_t command, uint16_t address, uint32_t data = 0);
DeviceFields FloatRequest(uint8_t command, uint16_t address, float value);
DeviceFields FloatWrite(uint16_t address, float value);
DeviceFields ByteWrite(uint16_t address, uint8_t value);
DeviceFields WordWrite(uint16_t address, uint16_t value);
DeviceFields Commit();

void PrintTo(const DeviceFields& fields, std::ostream* out);
