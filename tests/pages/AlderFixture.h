#pragma once

#include "AlderFamily.h"
#include "CCommManager.h"
#include "CMyProgressCtrl.h"
#include "CalibrationFixture.h"
#include "MessageRecorder.h"
#include "SimulatedLine.h"

#include <QTemporaryDir>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

class CConfigObjProcess;
class CMyDlgST;

// The simulator's Alder isolator (recorded, answering at once) on port COM3 of a port
// folder of its own, the device manager connected to it, English texts and the factory
// release. The test names the model's input and output types; pages built afterwards take
// that model's layout.
class AlderFixture : public ::testing::Test {
protected:
    static constexpr int kPort = 3;

    AlderFixture();
    ~AlderFixture() override;
    void SetUp() override;
    void TearDown() override;

    void UseModel(const char* inputType, const char* outputType);
    // The type codes the device reports (high bytes of its type registers).
    void SetDeviceTypes(uint8_t input, uint8_t output);

    uint16_t Cell(uint16_t address);
    void SetCell(uint16_t address, uint16_t value);
    void SetLive(const char16_t* name, uint16_t word);
    // The requests the device received since the last call, plain reads (command 2) left out.
    QList<DeviceFields> TakeWrites();
    uint16_t DrivenCode();
    int EndCommands();

    // Hands the page the workspace's tree and progress bar, as the workspace does.
    void Attach(CMyDlgST& page);
    static CConfigObjProcess& Param(CMyDlgST& page, const char* key);
    static void Type(CMyDlgST& page, const char* key, const char* text);

    QTemporaryDir portFolder;
    std::unique_ptr<SimulatedLine> line;
    QWidget mainWindow;
    MessageRecorder messages;
    CCommManager manager;
    QTreeWidget tree;
    CMyProgressCtrl progress;

private:
    AlderFamily& Family(DeviceEngine& engine);

    AlderFamily* m_family = nullptr;  // owned by the line's engine
};

// A Regular-protocol request as the tests write them down (the data of a read is 0).
DeviceFields RegularWrite(uint16_t address, uint16_t data, uint8_t command = 1);
// The requests a recorded Regular-protocol device (a RecordingFamily) received since the
// last call, with or without the plain reads (command 2); reading commands are written down
// with the data 0.
QList<DeviceFields> TakeRecordedRequests(SimulatedLine& line, bool withReads);
