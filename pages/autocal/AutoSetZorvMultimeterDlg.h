#pragma once

#include "FrameRecords.h"

#include <QWidget>

class IAutoCalHost;
class QComboBox;
class QLineEdit;

// The multimeter pane of the automatic calibration page: the serial line to the reference
// multimeter (always with the "COMforKeithley2000" settings; both meters answer alike),
// its communication test, and the button that opens the assistant.
class AutoSetZorvMultimeterDlg : public QWidget {
    Q_OBJECT
public:
    explicit AutoSetZorvMultimeterDlg(IAutoCalHost& host, QWidget* parent = nullptr);

    // "通讯测试": opens the chosen port and takes one reading. On success the port stays
    // open for the flows and is remembered in the local entry. A device operation of its
    // own: refused with a message while another one runs.
    bool CommunicationTest();
    // "自动标定": the test first; when it fails the user decides whether to go on.
    void StartAutoCalibration();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void LoadPortSettings(const QString& portTypeName);
    void ClearPortSettings();
    void ListPorts();

    IAutoCalHost& m_host;
    QComboBox* m_meterCombo;
    QComboBox* m_portCombo;
    QLineEdit* m_reading;
    QLineEdit* m_baudRate;
    QLineEdit* m_dataBits;
    QLineEdit* m_parity;
    QLineEdit* m_stopBits;
    SerialPortTypeRecord m_portSettings;
};
