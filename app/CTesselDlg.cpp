/*
 * Main window: owns the device and meter CCommManagers, the UDP link, the tab strip and the step
 * executor, and builds the function pages. Initialise reads the configuration set behind the
 * splash, captions the traffic button, opens the UDP link for factory and test releases, then
 * builds the pages. The strip starts locked; only model selection and about are reachable until
 * model selection starts communication. An application-wide event filter turns Ctrl+Left/Right
 * into page changes. Closing waits for a running device operation to end before the ports are
 * released.
 */
#include "CTesselDlg.h"

#include "AboutDlg.h"
#include "AppLog.h"
#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CMyTabCtrl.h"
#include "ConfigSetLoader.h"
#include "DeviceOperation.h"
#include "DeviceOperationNotifier.h"
#include "HelpFile.h"
#include "LineTrafficDlg.h"
#include "Language.h"
#include "MessageSeam.h"
#include "AutoAssisUdpDlg.h"
#include "AutoAssistantDlg.h"
#include "AutoSetZorvMultimeterDlg.h"
#include "CAutoSetDlg.h"
#include "CStepExecutor.h"
#include "ConfigDlg.h"
#include "DebugDlg.h"
#include "ModelSelectDlg.h"
#include "MonitorDlg.h"
#include "MonitorValuePage.h"
#include "MyMoniValueDlgST.h"
#include "SettingDlg.h"
#include "PlaceholderPage.h"
#include "SplashDlg.h"
#include "SplashXmlReader.h"
#include "CUdpLink.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPushButton>
#include <QShortcut>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>
#include <optional>

namespace {

// The function pages in their fixed tab order, whatever the order of the flags in the file.
struct PageKind {
    // Member pointer to the FrameTabRecord flag that switches this page on, read in BuildPages as
    // tab.*flag.
    bool FrameTabRecord::*flag;
    const char* english;
    const char* chinese;
    int dialogId;
    // className is the page's identity: PageIndex, CreatePage, the lock check and the workspace
    // hand-over all compare against it.
    const char* className;
};

// Within each matching frame tab record, pages are appended in this table's order.
constexpr PageKind kPageKinds[] = {
    {&FrameTabRecord::showModelSelect, "Select", "选型", 132, "ModelSelectDlg"},
    {&FrameTabRecord::showAutoSet, "Set", "设置", 155, "AutoSetDlg"},
    {&FrameTabRecord::showConfig, "Config", "组态", 133, "ConfigDlg"},
    {&FrameTabRecord::showSetting, "Demarcate", "标定", 140, "SettingDlg"},
    {&FrameTabRecord::showDebug, "Debug", "调试", 143, "DebugDlg"},
    {&FrameTabRecord::showMonitor, "Monitor", "监控", 144, "MonitorDlg"},
    {&FrameTabRecord::showAbout, "Help", "帮助", 167, "AboutDlg"},
};

// The workspaces whose pages depend on the model, in the order model selection builds them.
constexpr const char* kWorkspaceOrder[] = {"ConfigDlg", "SettingDlg", "DebugDlg", "MonitorDlg", "AutoSetDlg"};

// With a splash, start-up takes at least 3000 ms; without one, at least 100 ms, unless loading
// fails first.
constexpr int kSplashShownMs = 3000;
constexpr int kSplashHiddenMs = 100;
// Tab height in pixels, passed to SetTabSize.
constexpr int kTabHeight = 30;

bool IsReachableWhileLocked(const PageEntry& entry)
{
    return entry.className == QLatin1String("ModelSelectDlg") || entry.className == QLatin1String("AboutDlg");
}

} // namespace

CTesselDlg::CTesselDlg(QWidget* parent)
    : QWidget(parent),
      m_deviceManager(std::make_unique<CCommManager>(kDeviceReplyTiming)),
      m_meterManager(std::make_unique<CCommManager>(kMeterReplyTiming)),
      m_udpLink(std::make_unique<CUdpLink>()),
      m_tab(new CMyTabCtrl(this))
{
    // The executor holds a reference to this window and reaches the pages through it.
    m_stepExecutor = std::make_unique<CStepExecutor>(*this);
    m_deviceManager->SetOwner(this);
    m_meterManager->SetOwner(this);
    m_udpLink->SetOwner(this);
    // Datagrams are re-emitted as udpDatagramReceived, which ConnectUdpReceived lets other objects
    // subscribe to.
    connect(m_udpLink.get(), &CUdpLink::received, this, &CTesselDlg::udpDatagramReceived);
    setObjectName(QStringLiteral("CTesselDlg"));
    resize(1024, 720);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_tab);
    connect(m_tab, &CMyTabCtrl::tabSelected, this, &CTesselDlg::SwitchPage);
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, &CTesselDlg::OnHelpKey);
    m_trafficButton = new QPushButton(m_tab); // captioned once the language is known
    m_trafficButton->setObjectName(QStringLiteral("lineTrafficButton"));
    m_trafficButton->setToolTip(QStringLiteral("F12"));
    m_trafficButton->setFocusPolicy(Qt::NoFocus);
    m_tab->SetCornerWidget(m_trafficButton);
    connect(m_trafficButton, &QPushButton::clicked, this, &CTesselDlg::ShowLineTraffic);
    auto* trafficKey = new QShortcut(QKeySequence(Qt::Key_F12), this);
    connect(trafficKey, &QShortcut::activated, this, &CTesselDlg::ShowLineTraffic);
    // Page changes by Ctrl+Left/Ctrl+Right must win over the text fields of the pages,
    // which would otherwise take these keys for moving the cursor by words.
    qApp->installEventFilter(this);
}

CTesselDlg::~CTesselDlg()
{
    // The filter is installed on the application, which outlives this window, so it must be
    // removed here.
    qApp->removeEventFilter(this);
    ReleasePorts();
}

bool CTesselDlg::Initialise(bool withoutWindow)
{
    // The splash is offered only when a window will be shown.
    if (!LoadConfiguration(!withoutWindow))
        return false;
    m_trafficButton->setText(Tr("Line traffic", "通讯监视"));
    // The remote-control link is opened only for windowed Factory or Test releases, before the
    // pages exist.
    if (!withoutWindow && (g_strRelease == QLatin1String("Factory") || g_strRelease == QLatin1String("Test")))
        OpenRemoteControlLink();
    if (!BuildPages())
        return false;
    setWindowTitle(ConfigData().title);
    return true;
}

// Reads the configuration set on a worker thread while the splash is shown; the main
// window stays invisible until the set has been read and the splash time is over.
bool CTesselDlg::LoadConfiguration(bool showSplash)
{
    CConfigXmlData& data = ConfigData();
    // ReadSplashXml runs first, so the splash records are filled even when no splash is shown.
    const bool splashShown = ReadSplashXml(QStringLiteral("ConfigFile/ConfigXML/SplashXml.xml"),
                                          data.splashTexts, data.splashBitmaps)
                            && showSplash;

    std::optional<ConfigSetLoader::Failure> failure;
    // failure is written on the worker thread and is read here only after the thread has finished.
    std::unique_ptr<QThread> loader(QThread::create([&failure] { failure = ConfigSetLoader().Load(); }));

    std::unique_ptr<SplashDlg> splash;
    if (splashShown) {
        splash = std::make_unique<SplashDlg>(data.splashTexts, data.splashBitmaps);
        splash->show();
    }

    QEventLoop startUp;
    bool splashTimeOver = false;
    // Example: the set is read in 1 s, so the loop ends at the 3 s timer. Reading takes 5 s, so
    // the loop ends on finished at 5 s. A failure at 1 s ends it at once, cutting the splash
    // short.
    auto finishWhenReady = [&] {
        if (loader->isFinished() && (splashTimeOver || failure))
            startUp.quit();
    };
    connect(loader.get(), &QThread::finished, &startUp, finishWhenReady);
    QTimer::singleShot(splashShown ? kSplashShownMs : kSplashHiddenMs, &startUp, [&] {
        splashTimeOver = true;
        finishWhenReady();
    });
    loader->start();
    startUp.exec();
    // The thread must have fully ended before unique_ptr destroys it.
    loader->wait();
    // The splash is gone before any error message appears.
    splash.reset();

    if (failure) {
        qCWarning(lcApp).noquote() << "configuration set not loaded:" << failure->file << failure->detail;
        ShowMessage(this, failure->message, ConfigSetLoader::FailureCaption(), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    return true;
}

// Factory and test stations are driven over UDP by a test station at the addresses the
// local entry remembers; a link that cannot be opened has said why and start-up goes on.
void CTesselDlg::OpenRemoteControlLink()
{
    const LocalEntryRecord& entry = ConfigData().localEntry;
    m_udpLink->remoteAddress = entry.extendIP;
    m_udpLink->localPort = entry.myPort;
    m_udpLink->remotePort = entry.extendPort;
    m_udpLink->Open();
}

void CTesselDlg::ReleasePorts()
{
    m_deviceManager->ClosePort();
    m_meterManager->ClosePort();
}

void CTesselDlg::closeEvent(QCloseEvent* event)
{
    // A running flow stops after its current step instead of talking to closed ports.
    if (m_assistant)
        m_assistant->reject();
    if (m_udpAssistant)
        m_udpAssistant->close();
    CancelWait();
    // The close is ignored and retried through a queued, single-shot connection. The retry comes
    // back through this same method.
    if (DeviceOperation::IsRunning()) {
        // Its exchange still waits on the ports and its pages are on the stack: the window
        // closes as soon as it has ended.
        qCInfo(lcApp).noquote() << "closing once" << DeviceOperation::RunningName() << "has ended";
        event->ignore();
        connect(&DeviceOperation::Notifier(), &DeviceOperationNotifier::ended, this, &QWidget::close,
                static_cast<Qt::ConnectionType>(Qt::QueuedConnection | Qt::SingleShotConnection));
        return;
    }
    ReleasePorts();
    if (m_lineTraffic)
        m_lineTraffic->close();
    QWidget::closeEvent(event);
}

bool CTesselDlg::BuildPages()
{
    for (const FrameTabRecord& tab : ConfigData().frameTabs) {
        // Only records whose releaseName equals g_strRelease count. Several matching records each
        // add their pages.
        if (tab.releaseName != g_strRelease)
            continue;
        for (const PageKind& kind : kPageKinds) {
            if (!(tab.*kind.flag))
                continue;
            const QString className = QString::fromLatin1(kind.className);
            // CreatePage hands back an existing widget when the class already has an entry.
            m_pages.append({kind.dialogId, CreatePage(className), Tr(kind.english, kind.chinese), className});
        }
    }
    // No page for this release makes start-up fail.
    if (m_pages.isEmpty()) {
        ShowMessage(this,
                    Tr("FrameXml names no page for the release mode \"%1\"，Please Check The File!",
                       "FrameXml没有为发布模式“%1”配置任何页面，请检查文件是否有误！")
                        .arg(g_strRelease),
                    QStringLiteral("error"), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    for (const PageEntry& entry : m_pages)
        m_tab->AddPage(entry.page, entry.caption);
    SizeTabs();
    // The strip starts locked on page 0, with m_currentPageIndex in step with it.
    m_tab->locked = true;
    m_tab->ShowPage(0);
    m_currentPageIndex = 0;
    HandWorkspacesToModelSelection();
    return true;
}

void CTesselDlg::HandWorkspacesToModelSelection()
{
    if (!m_modelSelectPage)
        return;
    QList<CWorkspace*> workspaces;
    for (const char* className : kWorkspaceOrder) {
        for (const PageEntry& entry : m_pages) {
            // Placeholder pages are not CWorkspace and are skipped. Only the first entry of each
            // class is taken.
            auto* workspace = dynamic_cast<CWorkspace*>(entry.page);
            if (entry.className == QLatin1String(className) && workspace) {
                workspaces.append(workspace);
                break;
            }
        }
    }
    // Workspaces are passed in kWorkspaceOrder; absent ones are simply left out of the list.
    m_modelSelectPage->SetWorkspacePages(workspaces, &m_defaultFeature, m_tab);
    // Model selection has moved the strip to the configuration page.
    connect(m_modelSelectPage, &ModelSelectDlg::communicationStarted, this,
            [this] { m_currentPageIndex = m_tab->CurrentIndex(); });
}

bool CTesselDlg::StartCommunication()
{
    if (m_modelSelectPage)
        return m_modelSelectPage->StartCommunication();
    // Without a model selection page the strip stays locked.
    qCWarning(lcApp) << "no model selection page in the release mode" << g_strRelease << "to start communication from";
    return false;
}

int CTesselDlg::PageIndex(const QString& className) const
{
    // First matching entry, or -1, which SwitchPage ignores.
    for (int i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i].className == className)
            return i;
    }
    return -1;
}

void CTesselDlg::RunStationSetup(const StationSetup& setup)
{
    // Communication is started before the meter test and the monitor watch, which need the pages
    // model selection builds.
    if (setup.lineTraffic)
        ShowLineTraffic();
    if (setup.fastReplies && m_modelSelectPage)
        m_modelSelectPage->UseFastRepliesForThisRun();
    if (setup.startCommunication)
        StartCommunication();
    if (setup.meterTest) {
        AutoSetZorvMultimeterDlg* meterPane = m_autoSetPage ? m_autoSetPage->MultimeterPane() : nullptr;
        if (meterPane) {
            // The pane lists the multimeter's ports when its page is shown, as for a technician.
            SwitchPage(PageIndex(QStringLiteral("AutoSetDlg")));
            meterPane->CommunicationTest();
        }
        else
            qCWarning(lcApp) << "no multimeter pane to test: the release mode shows no automatic calibration page, "
                                "or communication has not been started";
    }
    if (setup.udpConsole) {
        ShowUdpAssistant();
        // Toggled only when not already running, so a repeated setup never switches remote control
        // off.
        if (!m_udpAssistant->IsRunning())
            m_udpAssistant->ToggleRemoteControl();
    }
    if (!setup.monitorValues.isEmpty())
        WatchOnMonitor(setup.monitorValues, setup.monitorTrend);
}

void CTesselDlg::WatchOnMonitor(const QStringList& keys, bool trend)
{
    MyMoniValueDlgST* page = m_monitorPage ? m_monitorPage->CurrentPage() : nullptr;
    if (!page) {
        qCWarning(lcApp) << "no monitor page to watch values on: the release mode shows no monitor page, the model "
                            "has none, or communication has not been started";
        return;
    }
    SwitchPage(PageIndex(QStringLiteral("MonitorDlg")));
    const QStringList unknown = page->TickVariables(keys);
    // Unknown keys are logged; the known ones stay ticked.
    if (!unknown.isEmpty())
        qCWarning(lcApp).noquote() << "the monitor page has no read-back values" << unknown.join(QStringLiteral(", "));
    // Trend is switched on only when the page is a MonitorValuePage.
    if (auto* valuePage = qobject_cast<MonitorValuePage*>(page); valuePage && trend)
        valuePage->trendButton->setChecked(true);
}

QWidget* CTesselDlg::CreatePage(const QString& className)
{
    for (const PageEntry& entry : m_pages) {
        if (entry.className == className)
            return entry.page;
    }
    // Later branches keep their own pointer to the page for the executor and the setup steps. An
    // unknown class gets a PlaceholderPage.
    if (className == QLatin1String("ModelSelectDlg")) {
        m_modelSelectPage = new ModelSelectDlg(*m_deviceManager, m_tab);
        // The multimeter's replies are detected the same way as the device's.
        m_meterManager->SetFastReplies(m_modelSelectPage->FastRepliesBox()->isChecked());
        connect(m_modelSelectPage, &ModelSelectDlg::fastRepliesChanged, m_meterManager.get(),
                &CCommManager::SetFastReplies);
        return m_modelSelectPage;
    }
    if (className == QLatin1String("ConfigDlg")) {
        m_configPage = new ConfigDlg(m_deviceManager.get(), m_tab);
        return m_configPage;
    }
    if (className == QLatin1String("SettingDlg")) {
        m_settingPage = new SettingDlg(m_deviceManager.get(), m_tab);
        return m_settingPage;
    }
    if (className == QLatin1String("DebugDlg")) {
        m_debugPage = new DebugDlg(m_deviceManager.get(), m_tab);
        return m_debugPage;
    }
    if (className == QLatin1String("MonitorDlg")) {
        m_monitorPage = new MonitorDlg(m_deviceManager.get(), m_tab);
        // A recording names the device by the number the configuration workspace read.
        m_monitorPage->SetDeviceNumberSource(
            [this] { return m_configPage ? m_configPage->KnownDeviceNumber() : QString(); });
        return m_monitorPage;
    }
    if (className == QLatin1String("AutoSetDlg")) {
        m_autoSetPage = new CAutoSetDlg(*this, m_tab);
        return m_autoSetPage;
    }
    if (className == QLatin1String("AboutDlg")) {
        m_aboutPage = new AboutDlg(ConfigData().aboutTexts, ConfigData().aboutBitmaps, m_tab);
        return m_aboutPage;
    }
    return new PlaceholderPage(className, m_tab);
}

int CTesselDlg::ExecuteStep(AutoSetStep& step)
{
    return m_stepExecutor->Execute(step);
}

void CTesselDlg::CancelWait()
{
    m_stepExecutor->CancelWait();
}

void CTesselDlg::AutoCalFailed(int)
{
    m_stepExecutor->runFailed = true;
}

void CTesselDlg::AutoCalStopped(int)
{
    m_stepExecutor->runStopped = true;
}

void CTesselDlg::AutoCalFinished()
{
    m_stepExecutor->runFinished = true;
}

void CTesselDlg::ShowAssistant()
{
    if (!m_assistant)
        m_assistant = new AutoAssistantDlg(*this, this);
    m_assistant->ShowWindow();
}

void CTesselDlg::ShowUdpAssistant()
{
    if (!m_udpAssistant)
        m_udpAssistant = new AutoAssisUdpDlg(*this, this);
    m_udpAssistant->ShowWindow();
}

QMetaObject::Connection CTesselDlg::ConnectUdpReceived(QObject* receiver, std::function<void()> handler)
{
    return connect(this, &CTesselDlg::udpDatagramReceived, receiver, std::move(handler));
}

void CTesselDlg::SwitchPage(int index)
{
    // Also absorbs -1 from PageIndex.
    if (index < 0 || index >= m_pages.size())
        return;
    // A refused page puts the strip back on the remembered page and leaves m_currentPageIndex
    // unchanged.
    if (m_tab->locked && !IsReachableWhileLocked(m_pages[index])) {
        ShowMessage(this, Tr("Please Select Series Type And Start Communication", "请先选择系列型号并启动通讯"),
                    QStringLiteral("Info"));
        m_tab->ShowPage(m_currentPageIndex);
        return;
    }
    m_tab->ShowPage(index);
    m_currentPageIndex = index;
}

void CTesselDlg::ShowNextPage()
{
    const int count = m_tab->Count();
    // Wraps around. With 3 pages, next from 2 is (2+1)%3 = 0, and previous from 0 is (0+3-1)%3 =
    // 2.
    if (count > 0)
        SwitchPage((m_tab->CurrentIndex() + 1) % count);
}

void CTesselDlg::ShowPreviousPage()
{
    const int count = m_tab->Count();
    if (count > 0)
        SwitchPage((m_tab->CurrentIndex() + count - 1) % count);
}

void CTesselDlg::ShowLineTraffic()
{
    if (!m_lineTraffic)
        m_lineTraffic = new LineTrafficDlg(this);
    m_lineTraffic->show();
    m_lineTraffic->raise();
    m_lineTraffic->activateWindow();
}

void CTesselDlg::OnHelpKey()
{
    // The help file is Chinese; an English installation offers none.
    if (!IsEnglish())
        OpenHelp(this);
}

void CTesselDlg::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    SizeTabs();
}

void CTesselDlg::SizeTabs()
{
    if (!m_pages.isEmpty())
        m_tab->SetTabSize(m_tab->TabRowWidth() / static_cast<int>(m_pages.size()) - 1, kTabHeight);
}

bool CTesselDlg::eventFilter(QObject* watched, QEvent* event)
{
    // Both events are consumed, so neither a shortcut nor the focused field takes the key. The
    // page changes only on KeyPress, once per press.
    if (event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // Exactly Ctrl: Ctrl+Shift+Left passes through to the field.
        const bool pageKey = key->modifiers() == Qt::ControlModifier
                             && (key->key() == Qt::Key_Left || key->key() == Qt::Key_Right);
        // Only widgets whose top-level window is this one, while it is active; keys in other
        // windows are left alone.
        if (pageKey && isActiveWindow() && watched->isWidgetType()
            && static_cast<QWidget*>(watched)->window() == this) {
            if (event->type() == QEvent::KeyPress)
                key->key() == Qt::Key_Right ? ShowNextPage() : ShowPreviousPage();
            event->accept();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
