#pragma once

#include <QDialog>

class CMyListBox;
class IAutoCalHost;
class QListWidget;
class QPushButton;

// "Udp程控小助手": while remote control is on, every datagram of the test station is taken
// as one command into ConfigData().remoteCommand, executed by the host and answered with
// the completed record; commands run one after the other, each as a device operation of
// its own, and never wait on a message box. The object lives with the main window and
// keeps its running flag when its window is closed and opened again; datagrams are taken
// only while the window is open, and stopping or closing drops the commands not yet started.
class AutoAssisUdpDlg : public QDialog {
    Q_OBJECT
public:
    explicit AutoAssisUdpDlg(IAutoCalHost& host, QWidget* parent = nullptr);

    // Opens the window with a fresh log (the button reads "开始udp程控" whatever the running
    // flag says), or brings the open one to the front.
    void ShowWindow();
    bool IsWindowOpen() const { return m_windowOpen; }
    bool IsRunning() const { return m_running; }

    // "开始udp程控" / "断开udp程控".
    void ToggleRemoteControl();
    // "退出" and the close box.
    void reject() override;

private:
    void DropWaitingCommands();
    void OnDatagram();
    void ExecuteCommand(const QString& text);
    void ShowCommandFields();
    void ReplyAndReport(int statusCode);
    void AddLines(const char* const* lines, int count);

    IAutoCalHost& m_host;
    CMyListBox* m_log;
    QListWidget* m_fields;
    QPushButton* m_toggleButton;
    bool m_windowOpen = false;
    bool m_running = false;
};
