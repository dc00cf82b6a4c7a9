#pragma once

#include "CCommManager.h"
#include "DeviceFamily.h"
#include "FamilyDeclaration.h"
#include "MessageRecorder.h"
#include "SimulatedLine.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

class CMyDebugGetParaDlgST;

// Hands every request on to a device family and keeps the addresses it was asked for; at
// one address it can stay silent, as a device that does not answer there.
class WatchedFamily : public DeviceFamily {
public:
    explicit WatchedFamily(std::unique_ptr<DeviceFamily> inner) : m_inner(std::move(inner)) {}

    void InitialiseMemory(RegisterMemory& memory) override { m_inner->InitialiseMemory(memory); }
    DeviceAnswer Handle(const DeviceFields& request, RegisterMemory& memory) override;

    QList<uint16_t> addresses;
    std::optional<uint16_t> silentAt;

private:
    std::unique_ptr<DeviceFamily> m_inner;
};

// A simulated device (answering at once) on COM3 of a port folder of its own, the device
// manager connected to it, and the demo installation's catalogue and graduation tables with
// Chinese texts and the factory release. The test plugs the device it needs and picks the
// model whose pages it builds.
class DebugPageFixture : public ::testing::Test {
protected:
    static constexpr int kPort = 3;

    DebugPageFixture();
    ~DebugPageFixture() override;
    void SetUp() override;
    void TearDown() override;

    // The simulator's family of that name ("maple", "cedar", "larch").
    void PlugFamily(const char* name);
    // A Regular device that keeps the registers declared here (for families whose device
    // the test describes itself).
    void PlugDeclared(const FamilyDeclaration& declaration);

    // Makes the first version of a demo model the current model.
    void UseDemoModel(const QString& modelName);

    void SetCell(uint16_t address, uint16_t value);
    // A value of `cells` memory cells, most significant first (a Cedar word: 2 cells).
    void SetCells(uint16_t address, int cells, uint32_t value);
    void SetFloat(uint16_t address, float value);
    // The addresses the device has been asked for since the last call.
    QList<uint16_t> TakeAddresses();
    void SilenceAt(uint16_t address);

    QTemporaryDir portFolder;
    std::unique_ptr<SimulatedLine> line;
    QWidget mainWindow;
    MessageRecorder messages;
    CCommManager manager;

private:
    enum class Protocol { Regular, Cedar };
    void Plug(Protocol protocol, std::unique_ptr<DeviceFamily> family);
    WatchedFamily* Watched(DeviceEngine& engine);
};

// What the value boxes of a read-back page's rows show, and the rows' names, in page order.
QStringList RowValues(const CMyDebugGetParaDlgST& page);
QStringList RowNames(const CMyDebugGetParaDlgST& page);
