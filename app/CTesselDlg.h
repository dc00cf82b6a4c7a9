#pragma once

#include "CTypeFeature.h"
#include "IAutoCalHost.h"
#include "PageEntry.h"
#include "StationSetup.h"

#include <QList>
#include <QWidget>

#include <memory>

class AboutDlg;
class AutoAssisUdpDlg;
class AutoAssistantDlg;
class CAutoSetDlg;
class CCommManager;
class CStepExecutor;
class ConfigDlg;
class DebugDlg;
class SettingDlg;
class CMyTabCtrl;
class CUdpLink;
class LineTrafficDlg;
class ModelSelectDlg;
class MonitorDlg;
class QPushButton;

// The main window: a tab strip of function pages built from the frame file for the
// release mode, locked on model selection and help until communication starts. It is
// also the hub that owns the communication managers and runs steps for the assistants.
class CTesselDlg : public QWidget, public IAutoCalHost {
    Q_OBJECT
public:
    explicit CTesselDlg(QWidget* parent = nullptr);
    ~CTesselDlg() override;

    // Loads the configuration set behind the splash and builds the pages. False when
    // start-up cannot go on; the reason has been shown to the user. A run without a window
    // shows no splash and opens no remote-control link: nobody drives it from a station,
    // and a station program running beside it keeps its socket.
    bool Initialise(bool withoutWindow = false);

    void SwitchPage(int index);
    void ShowNextPage();
    void ShowPreviousPage();

    CMyTabCtrl* Tab() const { return m_tab; }
    CCommManager& DeviceManager() { return *m_deviceManager; }
    ModelSelectDlg* ModelSelectPage() const { return m_modelSelectPage; }
    ConfigDlg* ConfigPage() const { return m_configPage; }
    SettingDlg* SettingPage() const { return m_settingPage; }
    DebugDlg* DebugPage() const { return m_debugPage; }
    MonitorDlg* MonitorPage() const { return m_monitorPage; }
    AutoAssistantDlg* Assistant() const { return m_assistant; }
    AutoAssisUdpDlg* UdpAssistant() const { return m_udpAssistant; }

    // What the automatic calibration windows ask of the main window.
    int ExecuteStep(AutoSetStep& step) override;
    void CancelWait() override;
    void AutoCalFailed(int statusCode) override;
    void AutoCalStopped(int stepIndex) override;
    void AutoCalFinished() override;
    void ShowAssistant() override;
    void ShowUdpAssistant() override;
    CCommManager& MeterManager() override { return *m_meterManager; }
    CUdpLink& UdpLink() override { return *m_udpLink; }
    QMetaObject::Connection ConnectUdpReceived(QObject* receiver, std::function<void()> handler) override;

    // What the start button of model selection does, for unattended runs. False when the
    // start failed (the messages have been shown) or the release mode has no such page.
    bool StartCommunication();
    // The set-up of an unattended test station, in the order a technician would do it;
    // each step that cannot be done is logged and the next one still runs.
    void RunStationSetup(const StationSetup& setup);

    const QList<PageEntry>& Pages() const { return m_pages; }
    int CurrentPageIndex() const { return m_currentPageIndex; }
    // Index of the first page of this class name, or -1.
    int PageIndex(const QString& className) const;

    // Shows the line traffic window (the button beside the tabs, F12), made on first use.
    void ShowLineTraffic();
    LineTrafficDlg* LineTraffic() const { return m_lineTraffic; }

signals:
    // A datagram of the test station has been taken in (CUdpLink::receivedText).
    void udpDatagramReceived();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool LoadConfiguration(bool showSplash);
    bool BuildPages();
    void OpenRemoteControlLink();
    void ReleasePorts();
    QWidget* CreatePage(const QString& className);
    void HandWorkspacesToModelSelection();
    void SizeTabs();
    void OnHelpKey();
    // Shows the monitor page with these read-back values ticked (StationSetup::monitorValues),
    // and their live trend when `trend`.
    void WatchOnMonitor(const QStringList& keys, bool trend);

    std::unique_ptr<CCommManager> m_deviceManager;
    std::unique_ptr<CCommManager> m_meterManager;
    std::unique_ptr<CUdpLink> m_udpLink;
    CMyTabCtrl* m_tab;
    AboutDlg* m_aboutPage = nullptr;
    ModelSelectDlg* m_modelSelectPage = nullptr;
    ConfigDlg* m_configPage = nullptr;
    SettingDlg* m_settingPage = nullptr;
    DebugDlg* m_debugPage = nullptr;
    MonitorDlg* m_monitorPage = nullptr;
    LineTrafficDlg* m_lineTraffic = nullptr;
    QPushButton* m_trafficButton;
    CAutoSetDlg* m_autoSetPage = nullptr;
    AutoAssistantDlg* m_assistant = nullptr;
    AutoAssisUdpDlg* m_udpAssistant = nullptr;
    std::unique_ptr<CStepExecutor> m_stepExecutor;
    CTypeFeature m_defaultFeature;  // checks nothing; the feature until the first start
    QList<PageEntry> m_pages;
    int m_currentPageIndex = 0;
};
