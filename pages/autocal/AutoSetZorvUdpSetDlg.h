#pragma once

#include <QWidget>

class CIpAddressCtrl;
class IAutoCalHost;
class QLineEdit;
class QPlainTextEdit;

// The UDP settings pane of the automatic calibration page: the addresses of the remote
// control link (changed, re-opened and remembered in the local entry), a raw text to send
// to the station and the last text received from it, and the button that opens the
// remote-control console.
class AutoSetZorvUdpSetDlg : public QWidget {
    Q_OBJECT
public:
    explicit AutoSetZorvUdpSetDlg(IAutoCalHost& host, QWidget* parent = nullptr);

    // "更改设置": re-opens the link with the addresses typed; they are remembered only
    // when the link works with them. Refused with a message while a device operation (a
    // station command among them) runs.
    void ApplySettings();
    // "测试发送".
    void SendTestText();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void ShowLinkSettings();
    void ShowReceivedText();

    IAutoCalHost& m_host;
    CIpAddressCtrl* m_myAddress;
    QLineEdit* m_myPort;
    CIpAddressCtrl* m_stationAddress;
    QLineEdit* m_stationPort;
    QPlainTextEdit* m_sendText;
    QPlainTextEdit* m_receivedText;
};
