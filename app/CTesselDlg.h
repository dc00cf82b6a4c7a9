#pragma once

#include "CTypeFeature.h"
#include "PageEntry.h"

#include <QList>
#include <QWidget>

#include <memory>

class AboutDlg;
class CCommManager;
class CMyTabCtrl;
class CUdpLink;
class ModelSelectDlg;

// The main window: a tab strip of function pages built from the frame file for the
// release mode, locked on model selection and help until communication starts. It is
// also the hub that owns the communication managers and runs steps for the assistants.
class CTesselDlg : public QWidget {
    Q_OBJECT
public:
    explicit CTesselDlg(QWidget* parent = nullptr);
    ~CTesselDlg() override;

    // Loads the configuration set behind the splash and builds the pages. False when
    // start-up cannot go on; the reason has been shown to the user.
    bool Initialise();

    void SwitchPage(int index);
    void ShowNextPage();
    void ShowPreviousPage();

    CMyTabCtrl* Tab() const { return m_tab; }
    CCommManager& DeviceManager() { return *m_deviceManager; }
    CCommManager& MeterManager() { return *m_meterManager; }
    CUdpLink& UdpLink() { return *m_udpLink; }
    ModelSelectDlg* ModelSelectPage() const { return m_modelSelectPage; }

    // What the start button of model selection does, for unattended runs. False when the
    // start failed (the messages have been shown) or the release mode has no such page.
    bool StartCommunication();

signals:
    // A datagram of the test station has been taken in (CUdpLink::receivedText).
    void udpDatagramReceived();

public:
    const QList<PageEntry>& Pages() const { return m_pages; }
    int CurrentPageIndex() const { return m_currentPageIndex; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool LoadConfiguration();
    bool BuildPages();
    void OpenRemoteControlLink();
    void OnUdpReadable();
    void ReleasePorts();
    QWidget* CreatePage(const QString& className);
    void HandWorkspacesToModelSelection();
    void SizeTabs();
    void OnHelpKey();

    std::unique_ptr<CCommManager> m_deviceManager;
    std::unique_ptr<CCommManager> m_meterManager;
    std::unique_ptr<CUdpLink> m_udpLink;
    CMyTabCtrl* m_tab;
    AboutDlg* m_aboutPage = nullptr;
    ModelSelectDlg* m_modelSelectPage = nullptr;
    CTypeFeature m_defaultFeature;  // checks nothing; the feature until the first start
    QList<PageEntry> m_pages;
    int m_currentPageIndex = 0;
};
