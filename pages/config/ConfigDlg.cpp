#include "ConfigDlg.h"

#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CDeviceNumberEdit.h"
#include "CMyDlgST.h"
#include "CMyProgressCtrl.h"
#include "CMyTabCtrl.h"
#include "CedarDownloadClosing.h"
#include "ConfigCompareDlg.h"
#include "ConfigComparison.h"
#include "ConfigPagesLog.h"
#include "DeviceOperation.h"
#include "FileDialogSeam.h"
#include "GraduationOfFile.h"
#include "Language.h"
#include "MessageSeam.h"
#include "ModelParameterFile.h"
#include "ParameterFile.h"
#include "VerifyAfterDownloadSetting.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The caption that keeps a parameter out of the tree (a page's hidden closing parameter).
constexpr char kNoTreeNode[] = "voidHide";

// The page positions of a model, in page order.
constexpr QString ModelVersionRecord::*kPagePositions[] = {
    &ModelVersionRecord::typeDlgDevInfo,
    &ModelVersionRecord::typeDlgInput,
    &ModelVersionRecord::typeDlgOutput,
};

QString PageTitle(const PageInfo& info)
{
    return IsEnglish() ? info.titleEnglish : info.titleChinese;
}

int ObjectCount(const CMyDlgST& page)
{
    return static_cast<int>(page.pageInfo.objects.size());
}

// Only the regular Maple models with the C8051F350 controller take the default parameter
// files, and only in the factory.
bool OffersDefaultParameters(const ModelVersionRecord& model)
{
    return model.SMapleZorv.solutionMCU == QLatin1String("C8051F350")
           && model.typeDlgDevInfo == QLatin1String("DevInfo_Maple_Zorv") && g_strRelease == QLatin1String("Factory");
}

} // namespace

ConfigDlg::ConfigDlg(CCommManager* device, QWidget* parent, std::span<const ConfigPageBinding> bindings)
    : QWidget(parent), m_device(device), m_bindings(bindings)
{
    setObjectName(QStringLiteral("ConfigDlg"));
    CreateControls();
    SetCaptions();
}

ConfigDlg::~ConfigDlg()
{
    ClearPages();
}

void ConfigDlg::CreateControls()
{
    m_title = new QLabel(this);
    m_tree = new QTreeWidget(this);
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(true);
    m_tree->setColumnCount(1);
    m_tree->setMinimumWidth(260);
    m_pageArea = new QWidget(this);
    auto* pageLayout = new QGridLayout(m_pageArea);
    pageLayout->setContentsMargins(0, 0, 0, 0);
    m_status = new QLabel(this);
    m_progress = new CMyProgressCtrl(this);
    m_upload = new QPushButton(this);
    m_download = new QPushButton(this);
    m_save = new QPushButton(this);
    m_open = new QPushButton(this);
    m_select = new QPushButton(this);
    m_default = new QPushButton(this);
    m_default->hide();
    m_verify = new QCheckBox(this);
    m_verify->setChecked(kVerifyAfterDownload.Stored());

    auto* treeColumn = new QVBoxLayout;
    treeColumn->addWidget(m_title);
    treeColumn->addWidget(m_tree, 1);
    auto* body = new QHBoxLayout;
    body->addLayout(treeColumn);
    body->addWidget(m_pageArea, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_upload, m_download, m_save, m_open, m_select, m_default})
        buttons->addWidget(button);
    buttons->addWidget(m_verify);
    buttons->addStretch(1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body, 1);
    layout->addWidget(m_status);
    layout->addWidget(m_progress);
    layout->addLayout(buttons);

    connect(m_upload, &QPushButton::clicked, this, &ConfigDlg::OnUpload);
    connect(m_download, &QPushButton::clicked, this, &ConfigDlg::OnDownload);
    connect(m_save, &QPushButton::clicked, this, &ConfigDlg::OnSave);
    connect(m_open, &QPushButton::clicked, this, &ConfigDlg::OnOpen);
    connect(m_select, &QPushButton::clicked, this, &ConfigDlg::OnSelectToggle);
    connect(m_default, &QPushButton::clicked, this, &ConfigDlg::OnDefault);
    connect(m_verify, &QCheckBox::toggled, this, [this](bool on) {
        if (m_rememberVerify)
            kVerifyAfterDownload.Store(on);
    });
    // A download decides at its end whether it verifies: not changed under a running one.
    DeviceOperation::DisableWhileBusy(m_verify);
    connect(m_tree, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* current) { OnTreeSelection(current); });
    // While any device operation runs, none of these starts another one or changes the
    // values and ticks the running one works on.
    for (QPushButton* button : {m_upload, m_download, m_save, m_open, m_select, m_default})
        DeviceOperation::DisableWhileBusy(button);
    // Nor does anything on the pages, nor the tree, which would show another page.
    DeviceOperation::FreezeWhileBusy(this);

    // Compare, beside Download: the device's values of the ticked parameters.
    m_compare = new QPushButton(this);
    buttons->insertWidget(buttons->indexOf(m_download) + 1, m_compare);
    connect(m_compare, &QPushButton::clicked, this, &ConfigDlg::OnCompare);
    DeviceOperation::DisableWhileBusy(m_compare);
}

void ConfigDlg::SetCaptions()
{
    m_save->setText(Tr("Save File", "保存文件"));
    m_open->setText(Tr("Open File", "打开文件"));
    m_upload->setText(Tr("Upload", "上传参数"));
    m_download->setText(Tr("Download", "下载参数"));
    m_default->setText(Tr("Default", "缺省参数"));
    m_compare->setText(Tr("Compare", "比较"));
    m_verify->setText(Tr("Verify after download", "下载后校验"));
    m_title->setText(Tr("Instrument Parameters", "仪表参数概略"));
    m_status->setText(Tr("Please Upload Instrument Parameters", "请上传仪表参数"));
    UpdateSelectCaption();
}

void ConfigDlg::UpdateSelectCaption()
{
    m_select->setText(m_nextSelectsNone ? Tr("Select None", "全不选") : Tr("Select All", "全部选中"));
}

void ConfigDlg::BuildModelPages()
{
    BuildPages();
}

void ConfigDlg::ClearModelPages()
{
    ClearPages();
}

bool ConfigDlg::BuildPages()
{
    // Pages left from an earlier model would otherwise stay behind the new ones.
    if (!ClearPages())
        return false;
    const ModelVersionRecord& model = ConfigData().currentModel;
    m_default->setVisible(OffersDefaultParameters(model));
    m_pages = CreatePages(m_pageArea);
    for (CMyDlgST* page : std::as_const(m_pages)) {
        AddTreeBranch(*page);
        page->pageInfo.pageTreeItem->setExpanded(true);
    }
    PlacePages();
    if (isVisible())
        ShowOnlyPage(m_pages.value(0));
    SetStatus(Tr("Please Upload Parameters", "请上传参数"));
    qCInfo(lcConfigPages) << "built" << m_pages.size() << "pages for" << model.typeDlgDevInfo << model.typeDlgInput
                          << model.typeDlgOutput;
    return true;
}

QList<CMyDlgST*> ConfigDlg::CreatePages(QWidget* parent) const
{
    QList<CMyDlgST*> pages;
    for (QString ModelVersionRecord::*position : kPagePositions) {
        const ConfigPageFactory create = FindConfigPage(m_bindings, position, ConfigData().currentModel.*position);
        if (!create)
            continue;
        CMyDlgST* page = create(m_device, parent);
        // Hidden before it joins the page area, which would otherwise show it by itself.
        page->hide();
        pages.append(page);
    }
    return pages;
}

void ConfigDlg::PlacePages()
{
    auto* layout = static_cast<QGridLayout*>(m_pageArea->layout());
    for (CMyDlgST* page : std::as_const(m_pages))
        layout->addWidget(page, 0, 0);
}

void ConfigDlg::AddTreeBranch(CMyDlgST& page)
{
    PageInfo info;
    page.GetPageInfo(info);
    auto* pageNode = new QTreeWidgetItem(m_tree, QStringList{PageTitle(info)});
    for (CConfigObjProcess* object : std::as_const(info.objects)) {
        if (object->nameChinese == QLatin1String(kNoTreeNode))
            continue;
        object->treeItem = new QTreeWidgetItem(pageNode, QStringList{object->DisplayName()});
    }
    info.pageTreeItem = pageNode;
    page.SetPageInfo(info, m_tree, m_progress);
}

bool ConfigDlg::ClearPages()
{
    if (!DeviceOperation::MayReplace("the configuration pages"))
        return false;
    {
        const QSignalBlocker quiet(m_tree);
        m_tree->clear();
    }
    qDeleteAll(m_pages);
    m_pages.clear();
    // The next pages may talk to another device.
    m_knownDeviceNumber.clear();
    return true;
}

void ConfigDlg::OnTreeSelection(QTreeWidgetItem* current)
{
    if (!current)
        return;
    QTreeWidgetItem* pageNode = current->parent() ? current->parent() : current;
    for (const CMyDlgST* page : std::as_const(m_pages)) {
        if (page->pageInfo.pageTreeItem == pageNode) {
            ShowOnlyPage(page);
            return;
        }
    }
}

void ConfigDlg::ShowOnlyPage(const CMyDlgST* shown)
{
    for (CMyDlgST* page : std::as_const(m_pages))
        page->setVisible(page == shown);
}

void ConfigDlg::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // A window restored from the task bar keeps the page the user was looking at.
    if (!event->spontaneous())
        ShowOnlyPage(m_pages.value(0));
}

void ConfigDlg::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (!event->spontaneous())
        ShowOnlyPage(nullptr);
}

void ConfigDlg::keyPressEvent(QKeyEvent* event)
{
    // Keys that no control of the workspace used go on to the main window's tab strip,
    // which changes pages with the arrow keys. Keys a control uses (moving in a text or
    // in the tree) stay there: they must not carry the user off to another page.
    for (QWidget* ancestor = parentWidget(); ancestor; ancestor = ancestor->parentWidget()) {
        if (auto* tabStrip = qobject_cast<CMyTabCtrl*>(ancestor)) {
            QKeyEvent copy(event->type(), event->key(), event->modifiers(), event->text(), event->isAutoRepeat(),
                           static_cast<ushort>(event->count()));
            QCoreApplication::sendEvent(tabStrip->TabBar(), &copy);
            event->setAccepted(copy.isAccepted());
            return;
        }
    }
    QWidget::keyPressEvent(event);
}

int ConfigDlg::ParameterCount() const
{
    int count = 0;
    for (const CMyDlgST* page : std::as_const(m_pages))
        count += ObjectCount(*page);
    return count;
}

void ConfigDlg::SetStatus(const QString& text)
{
    m_status->setText(text);
    emit statusChanged(text);
}

bool ConfigDlg::UploadAllPages()
{
    m_progress->StartProgress(ParameterCount());
    for (CMyDlgST* page : std::as_const(m_pages)) {
        if (ObjectCount(*page) == 0)
            continue;
        SetStatus(IsEnglish() ? QStringLiteral("Uploading") + page->pageInfo.titleEnglish + QStringLiteral("......")
                              : QStringLiteral("正在上传") + page->pageInfo.titleChinese + QStringLiteral("......"));
        ShowOnlyPage(page);
        const bool uploaded = page->UploadAll();
        NoteDeviceNumber(*page, uploaded);
        if (!uploaded) {
            SetStatus(Tr("Parameter Upload Failed！", "参数上传失败！"));
            return false;
        }
    }
    SetStatus(Tr("Parameter Upload Complete!", "上传参数完成"));
    m_progress->CompleteProgress();
    return true;
}

bool ConfigDlg::CheckAllPages()
{
    for (CMyDlgST* page : std::as_const(m_pages)) {
        if (!page->CheckAll()) {
            ShowOnlyPage(page);
            return false;
        }
    }
    return true;
}

bool ConfigDlg::DownloadAllPages()
{
    m_lastDownload = {};
    int total = 0;
    for (CMyDlgST* page : std::as_const(m_pages))
        total += ObjectCount(*page) + page->TableWordCount();
    m_progress->StartProgress(total);
    const QString failed = Tr("Parameter Download Failed!", "参数下载失败！");
    // Every page is checked before the first write: a value refused on a later page must
    // not leave the device with the earlier pages written and the rest as they were.
    if (!CheckAllPages()) {
        SetStatus(failed);
        return false;
    }
    DownloadVerification verification(m_device, m_pages);
    const CedarDownloadClosing closing(m_pages);
    // A download that stops part way has still written what went before; what a device
    // that waits for the closing command holds pending is discarded.
    const auto stop = [&] {
        m_lastDownload = verification.Written();
        SetStatus(failed + closing.DiscardUnclosed(m_device));
        return false;
    };
    for (CMyDlgST* page : std::as_const(m_pages)) {
        if (ObjectCount(*page) == 0)
            continue;
        SetStatus(IsEnglish() ? QStringLiteral("Downloading ") + page->pageInfo.titleEnglish + QStringLiteral("......")
                              : QStringLiteral("正在下载") + page->pageInfo.titleChinese + QStringLiteral("......"));
        ShowOnlyPage(page);
        const bool downloaded = page->DownloadAll();
        NoteDeviceNumber(*page, downloaded);
        if (!downloaded)
            return stop();
    }
    for (CMyDlgST* page : std::as_const(m_pages)) {
        if (page->TableWordCount() < 1)
            continue;
        SetStatus(Tr("Downloading Reference Table...", "正在下载分度表..."));
        if (!page->DownloadTables())
            return stop();
    }
    SetStatus(Tr("Parameter Download Complete!", "下载参数完成"));
    m_progress->CompleteProgress();
    return FinishDownload(verification);
}

// With "Verify after download" the download counts as done only once the device holds
// every value it acknowledged; the status line then says so or names what differs.
bool ConfigDlg::FinishDownload(DownloadVerification& verification)
{
    if (!m_verify->isChecked()) {
        m_lastDownload = verification.Written();
        return true;
    }
    SetStatus(Tr("Verifying......", "正在校验......"));
    m_lastDownload = verification.Verify(m_progress);
    m_progress->CompleteProgress();
    SetStatus(m_lastDownload.statusText);
    return m_lastDownload.passed;
}

void ConfigDlg::UseVerificationForThisRun(bool on)
{
    m_rememberVerify = false;
    m_verify->setChecked(on);
    m_rememberVerify = true;
}

// A page's transfer that included the device number leaves it known (what was read or
// written) or, when the transfer failed, unknown: a wrong number is worse than none.
void ConfigDlg::NoteDeviceNumber(const CMyDlgST& page, bool transferred)
{
    for (CConfigObjProcess* object : page.pageInfo.objects) {
        const auto* number = dynamic_cast<const CDeviceNumberEdit*>(object);
        if (number && number->IsTicked())
            m_knownDeviceNumber = transferred ? number->DeviceText() : QString();
    }
}

CConfigObjProcess* ConfigDlg::FindObject(const QString& key) const
{
    CConfigObjProcess* found = nullptr;
    for (const CMyDlgST* page : std::as_const(m_pages)) {
        for (CConfigObjProcess* object : page->pageInfo.objects) {
            if (object->keyName == key) {
                found = object;
                break;
            }
        }
    }
    return found;
}

// The buttons' actions each run as a device operation of their own; one asked for while
// another operation runs is refused on the status line.
void ConfigDlg::RunAction(const char* name, std::function<void()> action)
{
    if (!DeviceOperation::Run(this, name, std::move(action)))
        SetStatus(DeviceOperation::BusyText());
}

void ConfigDlg::OnUpload()
{
    RunAction("configuration upload", [this] { UploadAllPages(); });
}

void ConfigDlg::OnDownload()
{
    RunAction("configuration download", [this] {
        if (CheckAllPages())
            DownloadAllPages();
    });
}

void ConfigDlg::OnCompare()
{
    RunAction("configuration compare", [this] {
        ConfigComparison comparison(m_pages);
        if (!comparison.ReadDevice([this](QWidget* parent) { return CreatePages(parent); }, this, m_progress,
                                   [this](const QString& text) { SetStatus(text); }))
            return;
        if (!m_compareWindow) {
            m_compareWindow = new ConfigCompareDlg(this, m_status,
                                                   [this](const ParameterFileRecord& file) { AssignParameters(file); });
        }
        m_compareWindow->ShowComparison(std::move(comparison));
    });
}

// The ticks decide what an upload or download walks over: not changed under a running one.
void ConfigDlg::OnSelectToggle()
{
    RunAction("select toggle", [this] {
        const bool tick = !m_nextSelectsNone;
        for (CMyDlgST* page : std::as_const(m_pages))
            page->CheckAllBoxes(tick);
        m_nextSelectsNone = !m_nextSelectsNone;
        UpdateSelectCaption();
    });
}

QString ConfigDlg::ChooseSavePath()
{
    const QString proposed = QDir::current().filePath(ConfigData().currentModelName + QStringLiteral("Config.xml"));
    QString path = GetSaveFilePath(window(), Tr("Save File", "保存文件"), proposed, QString());
    // A name typed without an extension gets the parameter files' one.
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty())
        path += QStringLiteral(".xml");
    return path;
}

ParameterFileRecord ConfigDlg::CollectParameters() const
{
    ParameterFileRecord file;
    file.modelName = ConfigData().currentModelName;
    for (const CMyDlgST* page : std::as_const(m_pages)) {
        for (const CConfigObjProcess* object : page->pageInfo.objects) {
            file.pairs.append({object->keyName, object->valueText});
            m_progress->StepIt();
        }
    }
    return file;
}

void ConfigDlg::OnSave()
{
    RunAction("parameter file save", [this] { SaveParameterFile(); });
}

void ConfigDlg::SaveParameterFile()
{
    const QString path = ChooseSavePath();
    if (!path.isEmpty())
        SaveParametersTo(path);
}

bool ConfigDlg::SaveParametersTo(const QString& path)
{
    // Every page's values are taken from the screen and checked first; a refused value
    // has shown its message, and its page is shown so that the user sees where it is.
    if (!CheckAllPages())
        return false;
    m_progress->StartProgress(ParameterCount());
    const ParameterFileRecord file = CollectParameters();
    if (!WriteParameterFile(path, file)) {
        qCWarning(lcConfigPages) << "parameter file not saved:" << path;
        SetStatus(Tr("Parameter File Save Failed！！", "保存失败！"));
        return false;
    }
    SetStatus(Tr("Parameter File Save Successfully！", "保存成功！"));
    m_progress->CompleteProgress();
    return true;
}

void ConfigDlg::OnOpen()
{
    RunAction("parameter file open", [this] { OpenParameterFile(); });
}

void ConfigDlg::OpenParameterFile()
{
    const QString path = GetOpenFilePath(window(), Tr("Open File", "打开文件"), QDir::currentPath(),
                                         QStringLiteral("*.xml"));
    if (!path.isEmpty())
        OpenParametersFrom(path);
}

bool ConfigDlg::OpenParametersFrom(const QString& path)
{
    ParameterFileRecord file;
    if (!ReadParameterFileOfModel(window(), path, file))
        return false;
    // The record that passed the model check is the one applied; the file is not read again.
    AssignParameters(file);
    return true;
}

void ConfigDlg::OnDefault()
{
    RunAction("default parameters", [this] { ApplyDefaultParameters(); });
}

void ConfigDlg::ApplyDefaultParameters()
{
    const QString path = DefaultParameterFilePath(ConfigData().currentModel.SMapleZorv.inputType);
    ParameterFileRecord file;
    if (path.isEmpty() || !ReadParameterFile(path, file)) {
        ShowMessage(window(),
                    Tr("Fail To Read Config File！Please Select The Correct File Or Configure By Manual.",
                       "缺省文件读取失败！请正确选择文件或进行手动组态。"),
                    QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    AssignParameters(file);
}

bool ConfigDlg::ApplyParameterFile(const QString& path)
{
    ParameterFileRecord file;
    if (!ReadParameterFile(path, file))
        return false;
    AssignParameters(file);
    return true;
}

void ConfigDlg::AssignParameters(const ParameterFileRecord& file)
{
    // The progress bar goes on from where it stands: one step per value assigned.
    for (CMyDlgST* page : std::as_const(m_pages)) {
        for (CConfigObjProcess* object : std::as_const(page->pageInfo.objects)) {
            for (const ParameterPair& pair : file.pairs) {
                if (pair.key == object->keyName) {
                    object->valueText = pair.value;
                    m_progress->StepIt();
                }
            }
        }
        page->ShowAllValues();
    }
    m_progress->CompleteProgress();
    ReselectGraduation(file);
}

void ConfigDlg::ReselectGraduation(const ParameterFileRecord& file)
{
    CConfigXmlData& data = ConfigData();
    if (const GraduationRecord* record =
            GraduationOfFile(file, data.graduationMapleZorv, data.currentModel.SMapleZorv.inputType)) {
        data.currentModel.currentGraduationMapleZorv = *record;
        qCInfo(lcConfigPages) << "graduation of the file:" << record->strDisplay;
    }
}
