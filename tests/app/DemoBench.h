#pragma once

#include "DeviceEngine.h"
#include "MessageRecorder.h"
#include "SimulatedLine.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

class CTesselDlg;

// A factory bench in-process: the main window on a copy of the demo installation (the
// current directory while the bench lives), a simulated device on COM1 and the reference
// multimeter on COM2 of a port folder of the bench's own, and the multimeter manager
// opened on it. The meter measures the device's output current across the test fixture's
// 100 ohm shunt when the device has an output register to read (Cedar, Larch, Maple; the
// device's real output is 0.1 % above the one it reports), else it shows whatever the test
// sets.
class DemoBench {
public:
    enum class Family { Maple, Cedar, Larch };

    DemoBench();
    ~DemoBench();
    DemoBench(const DemoBench&) = delete;
    DemoBench& operator=(const DemoBench&) = delete;

    // Plugs the device, picks the demo model on the model selection page and starts
    // communication there. False when anything on the way failed.
    bool Start(Family family, const QString& series, const QString& model);

    CTesselDlg& Main() { return *m_main; }
    SimulatedLine& Device() { return *m_device; }
    SimulatedLine& Meter() { return *m_meter; }

    // Makes the meter show this many volts (instead of following the device's output).
    void SetMeterVolts(double volts);
    // Every reply of the device is swallowed from now on.
    void SilenceDevice();

    uint32_t DeviceValue(uint16_t address, int cells);
    float DeviceFloat(uint16_t address);

    MessageRecorder messages;

private:
    QTemporaryDir m_installation;
    QTemporaryDir m_ports;
    QString m_previousDir;
    std::unique_ptr<SimulatedLine> m_device;
    std::unique_ptr<SimulatedLine> m_meter;
    std::unique_ptr<CTesselDlg> m_main;
};
