#pragma once

#include "CCommManager.h"
#include "CMyProgressCtrl.h"
#include "ConfigMapleDevInfoDlg.h"
#include "ConfigMapleInputDlg.h"
#include "ConfigMapleOutputDlg.h"
#include "DownloadVerification.h"
#include "SimulatedLine.h"

#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include <memory>
#include <vector>

// The demo's Maple thermocouple isolator (MPL-T11L, set to type K, 0 to 1000 °C) against
// the simulated device, paced at the line speed of the model's serial port type, with the
// model's three configuration pages on the device manager. Each Regular transaction is a
// 7-byte request and a 7-byte reply, and a reply is complete only after 30 ms of silence:
// FloorMs is what n of them cannot go below.
class MapleRig {
public:
    static constexpr double kSilenceMs = 30.0;

    MapleRig();
    ~MapleRig();
    MapleRig(const MapleRig&) = delete;
    MapleRig& operator=(const MapleRig&) = delete;

    // Reads the demo installation in demoFolder, connects the pages to the simulated device
    // and prints what it connected (Description); false (having said why on standard
    // output) when anything is missing.
    bool Connect(const QString& demoFolder);

    // Every parameter of the three pages from the device; false unless the upload found
    // the type K graduation.
    bool Upload();
    // Every parameter of the three pages to the device, then the reference tables.
    bool Download();
    // Download, then every value it wrote read back and compared; false unless all match.
    bool DownloadVerified(DownloadReport& report);

    void SetFastReplies(bool on) { m_manager.SetFastReplies(on); }

    // Requests the device has taken since it was plugged in.
    int Requests();
    int BaudRate() const { return m_baudRate; }
    QString Description() const;
    // Wire time of one transaction: request and reply.
    double TransactionWireMs() const;
    double FloorMs(int transactions) const { return transactions * (TransactionWireMs() + kSilenceMs); }
    int TableWords() const { return m_input ? m_input->TableWordCount() : 0; }

private:
    QTemporaryDir m_ports;
    int m_baudRate = 0;
    QString m_portSettings;
    std::unique_ptr<SimulatedLine> m_line;
    CCommManager m_manager;
    QWidget m_workspace;
    CMyProgressCtrl* m_progress = nullptr;
    ConfigMapleDevInfoDlg* m_devInfo = nullptr;
    ConfigMapleInputDlg* m_input = nullptr;
    ConfigMapleOutputDlg* m_output = nullptr;
    std::vector<CMyDlgST*> m_pages;
};
