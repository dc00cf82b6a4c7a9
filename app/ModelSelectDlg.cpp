#include "ModelSelectDlg.h"

#include "AppLog.h"
#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CMyTabCtrl.h"
#include "CWorkspace.h"
#include "DeviceOperation.h"
#include "FastReplySetting.h"
#include "FrameXmlReader.h"
#include "Language.h"
#include "LocalEntryFile.h"
#include "MessageSeam.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Caption of the message about a port that does not open: the program's own name.
constexpr char kApplicationName[] = "Tessel";

constexpr QSize kPictureSize(260, 200);

struct Caption {
    const char* english;
    const char* chinese;
};

// Labels of the four port settings, in the order of the setting boxes.
constexpr Caption kSettingCaptions[] = {
    {"Baud Rate", "波特率"},
    {"Data Bits", "数据位"},
    {"Parity Bit", "校验位"},
    {"Stop Bits", "停止位"},
};

// Index of the last entry whose name equals `name`, or 0 when none does.
template <class Record, class Field>
int LastIndexNamed(const QList<Record>& records, Field Record::*field, const QString& name)
{
    for (qsizetype k = records.size() - 1; k >= 0; --k) {
        if (records[k].*field == name)
            return static_cast<int>(k);
    }
    return 0;
}

} // namespace

ModelSelectDlg::ModelSelectDlg(CCommManager& deviceManager, QWidget* parent)
    : QWidget(parent), m_deviceManager(deviceManager)
{
    setObjectName(QStringLiteral("ModelSelectDlg"));
    CreateControls();
    FillLists();
    SetTexts();
}

void ModelSelectDlg::CreateControls()
{
    m_seriesList = new QListWidget(this);
    m_seriesList->setObjectName(QStringLiteral("seriesList"));
    m_modelList = new QListWidget(this);
    m_modelList->setObjectName(QStringLiteral("modelList"));
    // The pictures are painted by the page into these areas; the widgets only hold the place.
    m_seriesPictureArea = new QWidget(this);
    m_seriesPictureArea->setObjectName(QStringLiteral("seriesPicture"));
    m_modelPictureArea = new QWidget(this);
    m_modelPictureArea->setObjectName(QStringLiteral("modelPicture"));
    for (QWidget* area : {m_seriesPictureArea, m_modelPictureArea})
        area->setMinimumSize(kPictureSize);
    m_seriesHeading = new QLabel(this);
    m_modelHeading = new QLabel(this);
    m_portLabel = new QLabel(this);
    m_portCombo = new QComboBox(this);
    m_portCombo->setObjectName(QStringLiteral("portCombo"));
    m_startButton = new QPushButton(this);
    m_startButton->setObjectName(QStringLiteral("startButton"));
    m_startButton->setDefault(true);
    m_startStatus = new QLabel(this);
    m_startStatus->setObjectName(QStringLiteral("startStatus"));
    m_startStatus->setWordWrap(true);
    m_fastRepliesBox = new QCheckBox(this);
    m_fastRepliesBox->setObjectName(QStringLiteral("fastRepliesBox"));
    m_fastRepliesBox->setChecked(FastReplySetting::Stored());
    m_deviceManager.SetFastReplies(m_fastRepliesBox->isChecked());

    auto* grid = new QGridLayout(this);
    grid->addWidget(m_seriesHeading, 0, 0, 1, 2);
    grid->addWidget(m_modelHeading, 0, 2, 1, 2);
    grid->addWidget(m_seriesList, 1, 0, 1, 2);
    grid->addWidget(m_modelList, 1, 2, 1, 2);
    grid->addWidget(m_seriesPictureArea, 1, 4, 1, 2);
    grid->addWidget(m_modelPictureArea, 1, 6, 1, 2);
    for (int k = 0; k < 4; ++k) {
        auto* label = new QLabel(this);
        auto* box = new QLineEdit(this);
        box->setEnabled(false);
        m_settingLabels.append(label);
        m_settingBoxes.append(box);
        grid->addWidget(label, 2, 2 * k);
        grid->addWidget(box, 2, 2 * k + 1);
    }
    grid->addWidget(m_portLabel, 3, 0);
    grid->addWidget(m_portCombo, 3, 1);
    grid->addWidget(m_fastRepliesBox, 3, 2, 1, 2);
    grid->addWidget(m_startButton, 3, 6, 1, 2);
    grid->addWidget(m_startStatus, 4, 0, 1, 8);
    grid->setRowStretch(1, 1);

    connect(m_seriesList, &QListWidget::currentRowChanged, this, &ModelSelectDlg::OnSeriesChanged);
    connect(m_modelList, &QListWidget::currentRowChanged, this, &ModelSelectDlg::OnModelChanged);
    connect(m_startButton, &QPushButton::clicked, this, &ModelSelectDlg::StartCommunication);
    connect(m_fastRepliesBox, &QCheckBox::toggled, this, &ModelSelectDlg::OnFastRepliesToggled);
    // Another model or port, or a start, would close the port under a running operation.
    DeviceOperation::DisableWhileBusy(this);
}

void ModelSelectDlg::SetTexts()
{
    setWindowTitle(Tr("ModelSelect", "选型"));
    for (int k = 0; k < 4; ++k)
        m_settingLabels[k]->setText(Tr(kSettingCaptions[k].english, kSettingCaptions[k].chinese));
    m_seriesHeading->setText(Tr("Seires", "系列"));
    m_modelHeading->setText(Tr("Model", "型号"));
    m_portLabel->setText(Tr("Port", "串口"));
    m_startButton->setText(Tr("Start Config", "进入组态"));
    m_fastRepliesBox->setText(Tr("Fast reply detection", "快速应答检测"));
}

void ModelSelectDlg::OnFastRepliesToggled(bool on)
{
    if (m_rememberFastReplies)
        FastReplySetting::Store(on);
    m_deviceManager.SetFastReplies(on);
    emit fastRepliesChanged(on);
}

void ModelSelectDlg::UseFastRepliesForThisRun()
{
    m_rememberFastReplies = false;
    m_fastRepliesBox->setChecked(true);
    m_rememberFastReplies = true;
}

// Preselects the series and model the user chose last (the later of two equal names, or
// the first entry when the name is gone).
void ModelSelectDlg::FillLists()
{
    CConfigXmlData& data = ConfigData();
    data.currentSeriesIndex = -1;
    data.currentModelIndex = -1;
    if (data.seriesList.isEmpty())
        return;
    const QSignalBlocker blocker(m_seriesList);
    for (const SeriesRecord& series : data.seriesList)
        m_seriesList->addItem(series.SeriesName);
    data.currentSeriesIndex = LastIndexNamed(data.seriesList, &SeriesRecord::SeriesName, data.localEntry.nameOfSeries);
    m_seriesList->setCurrentRow(data.currentSeriesIndex);
    const SeriesRecord& series = data.seriesList[data.currentSeriesIndex];
    if (series.models.isEmpty())
        return;
    FillModelList(series, LastIndexNamed(series.models, &ModelRecord::modelName, data.localEntry.nameOfModel));
    RefreshPortSettings();
}

void ModelSelectDlg::FillModelList(const SeriesRecord& series, int selected)
{
    const QSignalBlocker blocker(m_modelList);
    for (const ModelRecord& model : series.models)
        m_modelList->addItem(model.modelName);
    m_modelList->setCurrentRow(selected);
    ConfigData().currentModelIndex = selected;
}

void ModelSelectDlg::OnSeriesChanged(int index)
{
    CConfigXmlData& data = ConfigData();
    if (index < 0 || index >= data.seriesList.size())
        return;
    data.currentSeriesIndex = index;
    data.currentModelIndex = 0;
    {
        const QSignalBlocker blocker(m_modelList);
        m_modelList->clear();
    }
    update();
    const SeriesRecord& series = data.seriesList[index];
    if (series.models.isEmpty()) {
        data.currentModelIndex = -1;
        m_shownPortType.clear();
        m_portCombo->clear();
        return;
    }
    FillModelList(series, 0);
    RefreshPortSettings();
}

void ModelSelectDlg::OnModelChanged(int index)
{
    ConfigData().currentModelIndex = index;
    if (index < 0)
        return;
    update();
    RefreshPortSettings();
}

// The port list depends only on the port type: it is enumerated again only when the
// selected model's type differs from the one shown, which keeps the user's port choice
// while browsing models of one protocol.
void ModelSelectDlg::RefreshPortSettings()
{
    const ModelRecord* model = SelectedModel();
    // A model without a version has no port type; starting it is refused with a message.
    const QString portType = model && !model->versions.isEmpty() ? model->versions.first().seiralPortType : QString();
    if (portType == m_shownPortType)
        return;
    m_shownPortType = portType;
    m_portCombo->clear();
    ShowPortSettings(nullptr);
    if (portType.isEmpty())
        return;
    const SerialPortTypeRecord* settings = FindSerialPortType(portType);
    if (!settings) {
        const QString text =
            ConfigData().serialPortTypes.isEmpty()
                ? Tr("Can Not Find Communication Protocol Type, Please Check FramXml File!",
                     "找不到通讯口协议类型，请检查FramXml文件是否正确！")
                : Tr("Can Not Find Communication Protocol Type, Please Check Type Information In ModelXml File! ",
                     "找不到当前型号对应的通讯口协议类型，请检查ModelXml文件中型号信息是否正确！");
        ShowMessage(this, text, QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Error);
        return;
    }
    m_portSettings = *settings;
    ShowPortSettings(settings);
    // Listing opens every port with the device manager: after a read-back pass that still
    // runs, if any.
    DeviceOperation::Run(
        this, "port listing",
        [this, portType] {
            if (portType == m_shownPortType)
                ListPorts();
        },
        DeviceOperation::IfBusy::Wait);
}

void ModelSelectDlg::ListPorts()
{
    const SerialPortTypeRecord& s = m_portSettings;
    m_deviceManager.EnumeratePorts(s.NameID, s.BaudRate, s.Parity, s.DataBits, s.StopBits);
    FillPortCombo();
}

void ModelSelectDlg::ShowPortSettings(const SerialPortTypeRecord* settings)
{
    const QStringList texts = settings ? QStringList{QString::asprintf("%d", settings->BaudRate),
                                                     QString::asprintf("%d", settings->DataBits), settings->Parity,
                                                     QString::asprintf("%d", settings->StopBits)}
                                       : QStringList(4, QString());
    for (int k = 0; k < 4; ++k)
        m_settingBoxes[k]->setText(texts[k]);
}

void ModelSelectDlg::FillPortCombo()
{
    const QList<int>& ports = m_deviceManager.AvailablePorts();
    for (int number : ports)
        m_portCombo->addItem(QString::asprintf("COM%d", number));
    const qsizetype remembered = ports.indexOf(ConfigData().localEntry.nrComForInstrument);
    m_portCombo->setCurrentIndex(remembered >= 0 ? static_cast<int>(remembered) : 0);
}

bool ModelSelectDlg::SelectModel(const QString& modelName)
{
    const QList<SeriesRecord>& seriesList = ConfigData().seriesList;
    for (int series = 0; series < seriesList.size(); ++series) {
        const QList<ModelRecord>& models = seriesList[series].models;
        for (int model = 0; model < models.size(); ++model) {
            if (models[model].modelName != modelName)
                continue;
            m_rememberChoice = false;
            m_seriesList->setCurrentRow(series);
            m_modelList->setCurrentRow(model);
            return true;
        }
    }
    return false;
}

bool ModelSelectDlg::SelectPort(int portNumber)
{
    const int index = m_portCombo->findText(QString::asprintf("COM%d", portNumber));
    if (index < 0)
        return false;
    m_rememberChoice = false;
    m_portCombo->setCurrentIndex(index);
    return true;
}

QString ModelSelectDlg::SelectedModelName() const
{
    const ModelRecord* model = SelectedModel();
    return model ? model->modelName : QString();
}

QStringList ModelSelectDlg::PortSettingTexts() const
{
    QStringList texts;
    for (const QLineEdit* box : m_settingBoxes)
        texts << box->text();
    return texts;
}

const SeriesRecord* ModelSelectDlg::SelectedSeries() const
{
    const CConfigXmlData& data = ConfigData();
    const int index = data.currentSeriesIndex;
    return index >= 0 && index < data.seriesList.size() ? &data.seriesList[index] : nullptr;
}

const ModelRecord* ModelSelectDlg::SelectedModel() const
{
    const SeriesRecord* series = SelectedSeries();
    const int index = ConfigData().currentModelIndex;
    return series && index >= 0 && index < series->models.size() ? &series->models[index] : nullptr;
}

void ModelSelectDlg::paintEvent(QPaintEvent*)
{
    const SeriesRecord* series = SelectedSeries();
    if (!series)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    DrawPicture(painter, m_seriesPictureArea->geometry(), series->SeriesBitmap, m_seriesPicture);
    if (const ModelRecord* model = SelectedModel())
        DrawPicture(painter, m_modelPictureArea->geometry(), model->modelBitmap, m_modelPicture);
}

// Qt blends an image with an alpha channel over the page as it is, which is what the
// premultiplied pictures of the catalogue are meant to look like; the pixels must not be
// premultiplied by hand on top of that. A missing or unreadable file draws nothing.
void ModelSelectDlg::DrawPicture(QPainter& painter, const QRect& area, const QString& path, Picture& cache)
{
    if (cache.path != path || cache.image.isNull())
        cache = {path, QImage(path)};
    if (!cache.image.isNull())
        painter.drawImage(area, cache.image);
}

void ModelSelectDlg::SetWorkspacePages(const QList<CWorkspace*>& workspaces, CTypeFeature* plainFeature,
                                       CMyTabCtrl* tabStrip)
{
    m_workspaces = workspaces;
    m_feature = plainFeature;
    m_tabStrip = tabStrip;
}

bool ModelSelectDlg::StartCommunication()
{
    // A start closes the port and rebuilds the pages: never under a running exchange or
    // page operation. Its own device exchanges wait in nested event loops, where a second
    // click or another model would close the port under them.
    const DeviceOperation start("start of communication", DeviceOperation::Kind::Replacing);
    if (!start) {
        DeviceOperation::ShowBusy(this);
        return false;
    }
    if (!CheckSelection())
        return false;
    // Checked before anything changes: a start refused for want of a port must leave the
    // current model of the pages that are still connected as it is.
    if (m_portCombo->currentText().isEmpty()) {
        ShowMessage(this, Tr("Available Port Not Selected ", "没有选定可用的串口"), QStringLiteral("Error"),
                    MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    // The feature's check talks to the device in the new model's protocol, so the model is
    // made current first, and everything the start changed goes back when it fails.
    const CurrentStart previous = KeepCurrentStart();
    TakeCurrentModel();
    if (!OpenDevicePort() || !CheckDevice()) {
        GoBackTo(previous);
        return false;
    }
    m_startStatus->clear();
    BuildWorkspaces();
    RememberChoice();
    window()->setWindowTitle(ConfigData().title + QStringLiteral(" : ") + ConfigData().currentModelName);
    UnlockOnConfigurationPage();
    // Unattended runs (test stations, the whole-program tests) watch for this line.
    const CConfigXmlData& data = ConfigData();
    qCInfo(lcApp).noquote() << "communication started:" << data.currentSeriesName << data.currentModelName
                            << QString::asprintf("COM%d", data.currentPort) << "on the tab" << ShownTabCaption();
    emit communicationStarted();
    return true;
}

bool ModelSelectDlg::CheckSelection()
{
    const ModelRecord* model = SelectedModel();
    if (!model) {
        ShowMessage(this, Tr("Please select a series and a model first", "请先选择系列和型号"),
                    QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    if (model->versions.isEmpty()) {
        ShowMessage(this,
                    Tr("The model has no version, please check the ModelXml file!",
                       "该型号没有版本信息，请检查ModelXml文件是否正确！"),
                    QStringLiteral("Error"), MsgButtons::Ok, MsgIcon::Error);
        return false;
    }
    return true;
}

ModelSelectDlg::CurrentStart ModelSelectDlg::KeepCurrentStart() const
{
    const CConfigXmlData& data = ConfigData();
    return {data.currentSeriesName, data.currentModelName, data.currentPort, data.currentModel,
            data.currentSteps,      m_feature,             m_deviceManager.CurrentIdentity()};
}

// After a start that failed: the model started before, if any, is current again with its
// protocol, flow, feature and port, under the pages that were built for it; the status
// line names both models.
void ModelSelectDlg::GoBackTo(const CurrentStart& previous)
{
    CConfigXmlData& data = ConfigData();
    const QString failed = data.currentModelName;
    data.currentSeriesName = previous.seriesName;
    data.currentModelName = previous.modelName;
    data.currentPort = previous.port;
    data.currentModel = previous.model;
    data.currentSteps = previous.steps;
    m_feature = previous.feature;
    m_deviceManager.Restore(previous.line);
    const QString text =
        m_pagesBuilt ? Tr("Communication with %1 did not start; %2 stays the current model.",
                          "型号%1未能启动通讯，当前型号仍为%2。")
                           .arg(failed, previous.modelName)
                     : Tr("Communication with %1 did not start; no model is current.", "型号%1未能启动通讯，尚无当前型号。")
                           .arg(failed);
    m_startStatus->setText(text);
    qCWarning(lcApp).noquote() << text;
}

// The model's first version and its calibration flow become the program's current ones
// (of several flows with the model's flow name, the last one). The sensor types chosen
// on the configuration pages are the program's, not the model's: they survive a change
// of model until a page reads or chooses another one.
void ModelSelectDlg::TakeCurrentModel()
{
    CConfigXmlData& data = ConfigData();
    data.currentSeriesName = SelectedSeries()->SeriesName;
    data.currentModelName = SelectedModel()->modelName;
    const ModelVersionRecord previous = data.currentModel;
    data.currentModel = SelectedModel()->versions.first();
    data.currentModel.currentGraduationMapleZorv = previous.currentGraduationMapleZorv;
    data.currentModel.currentGraduationCedar = previous.currentGraduationCedar;
    data.currentModel.currentGraduationVeskVMA = previous.currentGraduationVeskVMA;
    data.currentSteps.clear();
    for (const AutoSetFlowRecord& flow : data.flows) {
        if (flow.name == data.currentModel.autoSetFlow)
            data.currentSteps = flow.steps;
    }
}

bool ModelSelectDlg::OpenDevicePort()
{
    CConfigXmlData& data = ConfigData();
    data.currentPort = m_deviceManager.AvailablePorts().value(m_portCombo->currentIndex());
    m_deviceManager.ClosePort();
    const SerialPortTypeRecord& settings = m_portSettings;
    if (m_deviceManager.OpenPort(data.currentPort, settings.NameID, settings.BaudRate, settings.Parity,
                                 settings.DataBits, settings.StopBits))
        return true;
    ShowMessage(this,
                Tr("Serial Init Failure, please Check Wiring Or Choose Another Port!",
                   "串口初始化失败，请检查接线或选择其他端口!"),
                QString::fromLatin1(kApplicationName), MsgButtons::Ok, MsgIcon::Error);
    return false;
}

// The feature has told the user why when it refuses.
bool ModelSelectDlg::CheckDevice()
{
    m_feature = FeatureOf(ConfigData().currentModel.typeFeature);
    if (!m_feature)
        return true;
    return m_feature->CheckConnection(m_deviceManager) && m_feature->PrepareDevice(m_deviceManager);
}

std::span<const ModelSelectDlg::FeatureBinding> ModelSelectDlg::FeatureBindings()
{
    static const FeatureBinding bindings[] = {
        {"Feature_Maple_Zorv", [](ModelSelectDlg& page) -> CTypeFeature* { return &page.m_mapleFeature; }},
        {"Feature_Cedar", [](ModelSelectDlg& page) -> CTypeFeature* { return &page.m_cedarFeature; }},
        {"Feature_Birch", [](ModelSelectDlg& page) -> CTypeFeature* { return &page.m_birchFeature; }},
        {"Feature_Larch", [](ModelSelectDlg& page) -> CTypeFeature* { return &page.m_larchFeature; }},
        {"Feature_Alder", [](ModelSelectDlg& page) -> CTypeFeature* { return &page.m_alderFeature; }},
    };
    return bindings;
}

CTypeFeature* ModelSelectDlg::FeatureOf(const QString& typeFeature)
{
    for (const FeatureBinding& binding : FeatureBindings()) {
        if (typeFeature == QLatin1String(binding.name))
            return binding.feature(*this);
    }
    return nullptr;
}

QStringList ModelSelectDlg::FeatureNames()
{
    QStringList names;
    for (const FeatureBinding& binding : FeatureBindings())
        names.append(QString::fromLatin1(binding.name));
    return names;
}

// The first start builds the model's pages; every later one tears each workspace's
// pages of the previous model down before building the new ones.
void ModelSelectDlg::BuildWorkspaces()
{
    for (CWorkspace* workspace : m_workspaces) {
        if (m_pagesBuilt)
            workspace->ClearModelPages();
        workspace->BuildModelPages();
    }
    m_pagesBuilt = true;
}

void ModelSelectDlg::RememberChoice()
{
    if (!m_rememberChoice)
        return;
    CConfigXmlData& data = ConfigData();
    data.localEntry.nameOfSeries = data.currentSeriesName;
    data.localEntry.nameOfModel = data.currentModelName;
    data.localEntry.nrComForInstrument = data.currentPort;
    // Losing the remembered choice costs the user a click next time, not a failed start.
    if (!SaveLocalEntry())
        qCWarning(lcApp).noquote() << "could not write" << LocalEntryPath();
}

QString ModelSelectDlg::ShownTabCaption() const
{
    return m_tabStrip ? m_tabStrip->Caption(m_tabStrip->CurrentIndex()) : QString();
}

// The configuration page is the third tab where the strip has the automatic calibration
// page (factory and test stations) and the second one otherwise.
void ModelSelectDlg::UnlockOnConfigurationPage()
{
    if (!m_tabStrip)
        return;
    m_tabStrip->locked = false;
    const bool station = g_strRelease == QLatin1String("Factory") || g_strRelease == QLatin1String("Test");
    const int index = station ? 2 : 1;
    if (index < m_tabStrip->Count())
        m_tabStrip->ShowPage(index);
}
