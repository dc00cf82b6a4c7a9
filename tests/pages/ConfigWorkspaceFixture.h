#pragma once

#include "CCommManager.h"
#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "ConfigDlg.h"
#include "MessageRecorder.h"
#include "SimulatedLine.h"
#include "TestFamilyPage.h"

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

// Model "TST-1" of a made-up family: a device-information page, a page without
// parameters and an output page, bound under the Maple names (so the Default button's
// rule applies). "InputInfo_Cedar" stands for a family whose pages do not exist yet, and
// "DevInfo_Extra" binds a second device-information page in the output position.
std::span<const ConfigPageBinding> TestPageBindings();

// The configuration workspace over a simulated regular device on COM3 of a port folder of
// its own (instant replies), with the test pages built and the workspace shown, in a
// temporary current folder, English unless a test says otherwise.
class ConfigWorkspaceFixture : public ::testing::Test {
protected:
    static constexpr int kPort = 3;

    ConfigWorkspaceFixture();
    ~ConfigWorkspaceFixture() override;
    void SetUp() override;
    void TearDown() override;

    void SetLanguage(const char* language);
    // Sets the model's binding names and rebuilds the pages.
    void Rebuild(const char* devInfo, const char* input, const char* output);

    TestFamilyPage& Page(int index) const;
    CConfigObjProcess& Parameter(int page, const char* key) const;
    QLineEdit* Edit(int page, const char* key) const;
    // Every transfer from now on adds "key|status line|shown page|progress" to `trace`.
    void TraceTransfers();
    // The English title of the one page shown, "none" or "several".
    QString ShownPage() const;
    bool BusyButtonsEnabled() const;

    uint32_t Register(int address);
    void SetRegister(int address, uint32_t value);
    // Requests to these registers get a reply with a wrong command echo: the transfer fails.
    void BreakRegister(int address);

    QTemporaryDir currentFolder;
    QString previousFolder;
    QTemporaryDir portFolder;
    SimulatedLine line;
    QWidget owner;
    MessageRecorder messages;
    CCommManager manager;
    std::unique_ptr<ConfigDlg> workspace;
    QStringList trace;

private:
    std::shared_ptr<QSet<int>> m_brokenRegisters;
    QString m_savedLanguage;
    QString m_savedRelease;
};
