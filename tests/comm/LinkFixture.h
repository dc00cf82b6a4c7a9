#pragma once

#include "CCommManager.h"
#include "DeviceEngine.h"
#include "LineTiming.h"
#include "MessageRecorder.h"
#include "PseudoTerminal.h"
#include "ScriptedDevice.h"
#include "SimulatedLine.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A communication manager whose port COM3 is a pseudo-terminal, in a port folder of its own,
// with a recorder for its messages and English texts. The test gives the device its script,
// or puts the simulator's device at COM3 instead.
class LinkFixture : public ::testing::Test {
protected:
    static constexpr int kPort = 3;

    explicit LinkFixture(ReplyTiming timing = kDeviceReplyTiming);
    void SetUp() override;
    void TearDown() override;

    // Puts a device that takes requests of requestSize bytes on the line.
    void Answer(int requestSize, ScriptedDevice::Script script);
    // Puts the simulator's engine with this personality at COM3, on a line of its own.
    SimulatedLine& Simulate(std::unique_ptr<DevicePersonality> personality, LineTiming timing = {});
    // Sets the simulated device's fault (FaultSettings: fault, parameter, replies).
    void SetFault(const FaultSettings& fault);
    bool OpenPort();
    QList<QByteArray> Requests() const { return device ? device->Requests() : QList<QByteArray>{}; }
    // Runs the event loop for a while (lets stray bytes arrive and be handled).
    static void Pump(int ms);

    QTemporaryDir portFolder;
    PseudoTerminal line;
    QWidget owner;
    MessageRecorder messages;
    CCommManager manager;
    std::unique_ptr<ScriptedDevice> device;
    std::unique_ptr<SimulatedLine> simulated;
};

// A script that answers every request with the same bytes at once.
ScriptedDevice::Script AnswerWith(const QByteArray& reply);
// A script that never answers.
ScriptedDevice::Script Silence();
