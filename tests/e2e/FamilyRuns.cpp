/*
 * Builders and accessors shared by the whole-program device family tests. Two factories wrap a
 * device personality in a DeviceEngine on a SimulatedLine with fixed line timing. Register reads
 * go through the line's engine. StartMainWindow and the Type and Shown helpers drive the real main
 * window through its model selection page and its parameter controls.
 */
#include "FamilyRuns.h"

#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CTesselDlg.h"
#include "ConfigDlg.h"
#include "DeviceEngine.h"
#include "LocalEntryFile.h"
#include "MeterPersonality.h"
#include "ModelSelectDlg.h"
#include "TestPaths.h"

#include <QLineEdit>
#include <gtest/gtest.h>
#include <QPushButton>

#include <bit>

std::unique_ptr<SimulatedLine> CedarProtocolDevice(std::unique_ptr<DeviceFamily> family, ReleaseMode mode,
                                                   uint8_t passwordAA, uint8_t password55)
{
    auto engine = std::make_unique<DeviceEngine>(std::make_unique<CedarPersonality>(mode, passwordAA, password55));
    engine->SetFamily(std::move(family));
    // The device line runs at 19200, while the meter below runs at 9600.
    return std::make_unique<SimulatedLine>(std::move(engine), LineTiming(19200, false));
}

std::unique_ptr<SimulatedLine> Multimeter(double reading)
{
    auto meter = std::make_unique<MeterPersonality>();
    meter->SetReading(reading);
    return std::make_unique<SimulatedLine>(std::make_unique<DeviceEngine>(std::move(meter)), LineTiming(9600, false));
}

uint32_t DeviceValue(SimulatedLine& line, uint16_t address, int cells)
{
    // The memory is reached only through WithEngine rather than by holding a pointer to the
    // engine.
    return line.WithEngine([&](DeviceEngine& engine) { return engine.Memory().Read(address, cells); });
}

float DeviceFloat(SimulatedLine& line, uint16_t address)
{
    // The four cells are read as one 32-bit value whose bits are reinterpreted as a float, not
    // converted from an integer.
    return std::bit_cast<float>(DeviceValue(line, address, 4));
}

ConfigDlg* StartMainWindow(CTesselDlg& mainWindow)
{
    if (!mainWindow.Initialise() || !mainWindow.ModelSelectPage())
        return nullptr;
    // The size is set before the window is shown, so every run lays the pages out the same way.
    mainWindow.resize(1024, 720);
    mainWindow.show();
    mainWindow.ModelSelectPage()->StartButton()->click();
    ConfigDlg* workspace = mainWindow.ConfigPage();
    // Three pages are expected once the model has started. Any other count gives null, the same as
    // a failed start.
    return workspace && workspace->Pages().size() == 3 ? workspace : nullptr;
}

void Type(ConfigDlg& workspace, const char* key, const char* text)
{
    CConfigObjProcess* object = workspace.FindObject(QString::fromLatin1(key));
    // A failed ASSERT here only returns from this helper. The calling test goes on unless it
    // checks HasFatalFailure.
    ASSERT_TRUE(object && object->editCtrl) << key;
    object->editCtrl->setText(QString::fromUtf8(text));
}

QString Shown(ConfigDlg& workspace, const char* key)
{
    CConfigObjProcess* object = workspace.FindObject(QString::fromLatin1(key));
    // A missing parameter gives "<no key>" text instead of a crash, so the comparison that fails
    // names the key.
    return object ? object->GetScreenText() : QStringLiteral("<no %1>").arg(QString::fromLatin1(key));
}
