#pragma once

#include "CCommManager.h"
#include "CMyProgressCtrl.h"
#include "MapleFamily.h"
#include "MessageRecorder.h"
#include "SimulatedLine.h"

#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <map>
#include <memory>

class CConfigObjProcess;
class CMyDlgST;

// A Maple device in the simulator (fresh from power-on, answering at once) on port COM3 of
// a port folder of its own, the device manager connected to it, and the demo installation's
// catalogue and graduation tables with English texts and the factory release. The test
// picks a demo model; the pages it builds then take that model's layout. A fixture of
// another Regular-protocol family derives and makes its family's device instead.
class MaplePageFixture : public ::testing::Test {
protected:
    static constexpr int kPort = 3;

    MaplePageFixture();
    ~MaplePageFixture() override;
    void SetUp() override;
    void TearDown() override;

    virtual std::unique_ptr<DeviceFamily> MakeFamily() const { return std::make_unique<MapleFamily>(); }

    // Makes the first version of a demo model the current model.
    void UseModel(const QString& modelName);

    // The device's memory.
    uint16_t Cell(uint16_t address);
    void SetCell(uint16_t address, uint16_t value);
    // Every cell that holds anything but 0, by address.
    std::map<uint16_t, uint16_t> Cells();
    int ClosingCommands();
    int TableDownloads();

    // Hands the page the workspace's tree and progress bar, as the workspace does.
    void Attach(CMyDlgST& page);

    static CConfigObjProcess& Param(CMyDlgST& page, const QString& key);
    static QStringList Keys(const CMyDlgST& page);
    // Types a value into the parameter's edit box, as the user would before a check.
    static void Type(CMyDlgST& page, const QString& key, const QString& text);

    QTemporaryDir portFolder;
    std::unique_ptr<SimulatedLine> line;
    MessageRecorder messages;
    CCommManager manager;
    QTreeWidget tree;
    CMyProgressCtrl progress;
};
