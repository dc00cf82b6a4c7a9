#pragma once

#include "CCommManager.h"
#include "MessageRecorder.h"
#include "PseudoTerminal.h"
#include "ScriptedDevice.h"

#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// A communication manager whose port COM3 is a pseudo-terminal, in a port folder of its own,
// with a recorder for its messages and English texts. The test gives the device its script.
class LinkFixture : public ::testing::Test {
protected:
    static constexpr int kPort = 3;

    explicit LinkFixture(ReplyTiming timing = kDeviceReplyTiming);
    void SetUp() override;
    void TearDown() override;

    // Puts a device that takes requests of requestSize bytes on the line.
    void Answer(int requestSize, ScriptedDevice::Script script);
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
};

// A script that answers every request with the same bytes at once.
ScriptedDevice::Script AnswerWith(const QByteArray& reply);
// A script that never answers.
ScriptedDevice::Script Silence();
