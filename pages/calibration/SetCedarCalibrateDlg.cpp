#include "SetCedarCalibrateDlg.h"

#include "CCommManager.h"
#include "CedarCommands.h"
#include "CColorButton.h"
#include "CConfigXmlData.h"
#include "CMyProgressCtrl.h"
#include "CedarCodes.h"
#include "CedarFixedOutputPanel.h"
#include "CrtNumber.h"
#include "CalibrationLog.h"
#include "KeyFilter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QVBoxLayout>

#include <optional>

namespace {

constexpr int kChannel1Code = 116;
constexpr int kChannel2Code = 120;
constexpr int kMaster12VReading = 168;
constexpr int kMaster3VReading = 170;
constexpr int kAlarmCode = 164;
constexpr int kDiagnosisCode = 166;
constexpr int kDiagnosisSwitch = 98;
constexpr int kThermocoupleResistance = 130;

constexpr double kConverterVolts = 2.5 / 4096;
constexpr double k12VDivider = 9.5;
constexpr double k3VDivider = 3.0;

const QString kRtd = QStringLiteral("RTD");
const QString kThermocouple = QStringLiteral("TC");

const QString& InputType()
{
    return ConfigData().currentModel.SCedar.inputType;
}

QString Utf8(const char* text)
{
    return QString::fromUtf8(text);
}

QString ThreeDecimals(float value)
{
    return QString::asprintf("%.3f", static_cast<double>(value));
}

// The supply voltage behind a converter reading of the master (divider ratio given).
float SupplyVolts(quint16 reading, double divider)
{
    return static_cast<float>(reading * kConverterVolts * divider);
}

} // namespace

bool SetCedarCalibrateDlg::s_selectAllPoints = true;
bool SetCedarCalibrateDlg::s_selectAllVariables = false;

// ---- Calibration points ----

bool SetCedarCalibrateDlg::CObjCaliRtd::Calibrate(CCommManager* manager)
{
    quint32 channel1 = 0;
    quint32 channel2 = 0;
    if (!manager->ReadCedarDword(kChannel1Code, CedarCommand::kReadDword, channel1)
        || !manager->ReadCedarDword(kChannel2Code, CedarCommand::kReadDword, channel2))
        return false;
    // An RTD is measured against the reference on both channels, a thermocouple model's
    // reference resistor on channel 1 alone. The device's words are compared as signed.
    std::optional<qint32> divisor;
    if (InputType() == kRtd)
        divisor = static_cast<qint32>(2 * channel2 - channel1);
    else if (InputType() == kThermocouple)
        divisor = static_cast<qint32>(channel1);
    if (!divisor || *divisor <= 10)
        return RefuseReading(QStringLiteral("标定除数过小，请检查接线！"));
    const quint32 span = kFullScaleCode - channel1;
    const auto coefficient = static_cast<float>(span * kReferenceOhms / *divisor);
    qCInfo(lcCalibration) << "resistance coefficient from" << channel1 << channel2 << "=" << coefficient;
    return ShowValue(ThreeDecimals(coefficient));
}

bool SetCedarCalibrateDlg::CObjCaliMV::Calibrate(CCommManager* manager)
{
    quint32 channel2 = 0;
    if (!manager->ReadCedarDword(kChannel2Code, CedarCommand::kReadDword, channel2))
        return false;
    if (channel2 < 10000)
        return RefuseReading(QStringLiteral("标定值溢出，请检查mV输入信号！"));
    const auto coefficient = static_cast<float>(kMillivoltConstant / channel2);
    qCInfo(lcCalibration) << "millivolt coefficient from" << channel2 << "=" << coefficient;
    return ShowValue(QString::asprintf("%f", static_cast<double>(coefficient)));
}

bool SetCedarCalibrateDlg::CObjCaliMasterVCC12V::Calibrate(CCommManager* manager)
{
    if (!manager->WriteCedarFloat(0, CedarCommand::kFixedOutput, 12.0f))
        return false;
    // The supply is loaded by the fixed output; the technician waits with the page.
    QThread::msleep(kSupplySettleMs);
    quint16 reading = 0;
    if (!manager->ReadCedarWord(kMaster12VReading, CedarCommand::kReadWord, reading))
        return false;
    return ShowValue(ThreeDecimals(SupplyVolts(reading, k12VDivider)));
}

bool SetCedarCalibrateDlg::CObjCaliMasterVCC3V::Calibrate(CCommManager* manager)
{
    quint16 reading = 0;
    if (!manager->ReadCedarWord(kMaster3VReading, CedarCommand::kReadWord, reading))
        return false;
    return ShowValue(ThreeDecimals(SupplyVolts(reading, k3VDivider)));
}

bool SetCedarCalibrateDlg::CedarChecksumPoint::Calibrate(CCommManager* manager)
{
    quint16 checksum = 0;
    if (!manager->ReadCedarWord(m_readAddress, CedarCommand::kReadWord, checksum))
        return false;
    return ShowValue(QString::asprintf("%d", checksum));
}

bool SetCedarCalibrateDlg::CedarChecksumPoint::SaveValue(CCommManager* manager)
{
    const auto checksum = static_cast<quint16>(CrtToLong(valueText));
    return manager->WriteCedarWord(m_storeAddress, CedarCommand::kWriteWord, checksum) && Commit(manager);
}

bool SetCedarCalibrateDlg::CObjCaliDiagnoseOpen::SaveValue(CCommManager* manager)
{
    const bool opened = manager->WriteCedarByte(kDiagnosisSwitch, CedarCommand::kWriteByte, 1) && Commit(manager);
    ShowValue(opened ? QStringLiteral("内部诊断已开启") : QStringLiteral("诊断开启失败"));
    return opened;
}

// ---- Read-back values ----

bool SetCedarCalibrateDlg::CObjGetValueDiagnosis::Upload(CCommManager* manager)
{
    quint16 code = 0;
    if (!manager->ReadCedarWord(kDiagnosisCode, CedarCommand::kReadWord, code))
        return false;
    valueText = DiagnosisText(code);
    return true;
}

bool SetCedarCalibrateDlg::CObjGetValueAlarm::Upload(CCommManager* manager)
{
    quint16 code = 0;
    if (!manager->ReadCedarWord(kAlarmCode, CedarCommand::kReadWord, code))
        return false;
    valueText = AlarmText(code, AlarmTable::Calibration);
    return true;
}

bool SetCedarCalibrateDlg::CObjGetValueRtd::Upload(CCommManager* manager)
{
    if (InputType() == kRtd)
        return CedarFloatReadBack::Upload(manager);
    if (InputType() == kThermocouple)
        return UploadFrom(manager, kThermocoupleResistance);
    valueText.clear();
    return true;
}

// ---- The page ----

SetCedarCalibrateDlg::SetCedarCalibrateDlg(CCommManager* manager, QWidget* parent) : CMySettingDlgST(manager, parent)
{
    const bool hasRtd = InputType() != kThermocouple;
    const bool hasMillivolt = InputType() != kRtd;

    auto* points = new QVBoxLayout;
    points->addWidget(BuildInputGroup(hasRtd, hasMillivolt));
    points->addWidget(BuildDiagnosisGroup());
    points->addWidget(BuildOutputGroup());
    points->addStretch();
    auto* values = new QVBoxLayout;
    values->addWidget(BuildReadBackGroup(hasMillivolt));
    fixedOutput = new CedarFixedOutputPanel(manager, this);
    values->addWidget(fixedOutput);
    values->addStretch();
    auto* columns = new QHBoxLayout;
    columns->addLayout(points, 3);
    columns->addLayout(values, 2);
    auto* page = new QVBoxLayout(this);
    page->addLayout(columns);
    page->addWidget(BuildFooter());

    // The points in the order flows address them and Save writes them.
    pointsInfo.title = QStringLiteral("参数标定");
    pointsInfo.points.clear();
    if (hasRtd)
        AddPoint(caliRtd);
    if (hasMillivolt)
        AddPoint(caliMV);
    for (CSetObjProcess* point : std::initializer_list<CSetObjProcess*>{
             &caliMasterVCC12V, &caliMasterVCC3V, &caliSlaverFlashCRC, &caliMasterFlashCRC, &cali4mA, &cali20mA,
             &caliDiagnoseOpen})
        AddPoint(*point);

    variablesInfo.titleChinese = QStringLiteral("变量上传");
    variablesInfo.variables.clear();
    for (CConfigObjProcess* variable : std::initializer_list<CConfigObjProcess*>{
             &getValueCH1AD, &getValueCH2AD, &getValueDiagnosis, &getValueAlarm, &getValuePV, &getValueRtd})
        AddVariable(*variable);
    if (hasMillivolt) {
        AddVariable(getValueMV);
        AddVariable(getValueCJC);
    }
    AddVariable(getValueOut);

    InitialiseSelections();
}

QGroupBox* SetCedarCalibrateDlg::BuildInputGroup(bool hasRtd, bool hasMillivolt)
{
    auto* group = new QGroupBox(QStringLiteral("输入标定"), this);
    auto* grid = new QGridLayout(group);
    if (hasRtd)
        AddPointRow(grid, caliRtd, "CaliRtd", "电阻标定", "300.1Ω");
    if (hasMillivolt)
        AddPointRow(grid, caliMV, "CaliMV", "毫伏标定", "100mV");
    return group;
}

QGroupBox* SetCedarCalibrateDlg::BuildDiagnosisGroup()
{
    auto* group = new QGroupBox(QStringLiteral("诊断标定"), this);
    auto* grid = new QGridLayout(group);
    AddPointRow(grid, caliMasterVCC12V, "CaliMasterVCC12V", "主机12V电源标定", "主机12V电源");
    AddPointRow(grid, caliMasterVCC3V, "CaliMasterVCC3V", "主机3.3V电源标定", "主机3.3V电源");
    AddPointRow(grid, caliSlaverFlashCRC, "CaliSlaverFlashCRC", "从机flashCRC标定", "从机flash校验");
    AddPointRow(grid, caliMasterFlashCRC, "CaliMasterFlashCRC", "主机flashCRC校验标定", "主机flash校验");
    AddPointRow(grid, caliDiagnoseOpen, "CaliDiagnoseOpen", "诊断开关", nullptr);
    return group;
}

QGroupBox* SetCedarCalibrateDlg::BuildOutputGroup()
{
    auto* group = new QGroupBox(QStringLiteral("输出标定"), this);
    auto* grid = new QGridLayout(group);
    outputTypeCombo = new QComboBox(group);
    outputTypeCombo->addItems({QStringLiteral("0/4-20mA"), QStringLiteral("0/2-10V")});
    outputTypeCombo->setCurrentIndex(0);
    grid->addWidget(outputTypeCombo, 0, 0);
    cali4mA.selectorCtrl = outputTypeCombo;
    cali20mA.selectorCtrl = outputTypeCombo;
    m_button4mA = AddPointRow(grid, cali4mA, "Cali4mA", "电流4mA标定", "4mA");
    m_button20mA = AddPointRow(grid, cali20mA, "Cali20mA", "电流20mA标定", "20mA");
    connect(outputTypeCombo, &QComboBox::currentIndexChanged, this, &SetCedarCalibrateDlg::OnOutputTypeChanged);
    return group;
}

QGroupBox* SetCedarCalibrateDlg::BuildReadBackGroup(bool hasMillivolt)
{
    auto* group = new QGroupBox(QStringLiteral("参数上传"), this);
    auto* grid = new QGridLayout(group);
    AddReadBackRow(grid, getValueCH1AD, "GetValueCH1AD", "CH1AD码值上传", "CH1", nullptr);
    AddReadBackRow(grid, getValueCH2AD, "GetValueCH2AD", "CH2AD码值上传", "CH2", nullptr);
    AddReadBackRow(grid, getValueDiagnosis, "GetValueDiagnosis", "诊断信息上传", "诊断", nullptr);
    AddReadBackRow(grid, getValueAlarm, "GetValueAlarm", "告警状态上传", "告警", nullptr);
    AddReadBackRow(grid, getValuePV, "GetValuePV", "温度上传", "温度", "℃");
    AddReadBackRow(grid, getValueRtd, "GetValueRtd", "RTD上传", "阻值", "Ω");
    if (hasMillivolt) {
        AddReadBackRow(grid, getValueMV, "GetValueMV", "MV上传", "毫伏", "mV");
        AddReadBackRow(grid, getValueCJC, "GetValueCJC", "CJC上传", "冷端", "℃");
    }
    AddReadBackRow(grid, getValueOut, "GetValueOut", "输出上传", "电流", "mA");
    selectVariablesButton = new QPushButton(QStringLiteral("全部选中"), group);
    grid->addWidget(selectVariablesButton, grid->rowCount(), 0, 1, 3);
    connect(selectVariablesButton, &QPushButton::clicked, this, &SetCedarCalibrateDlg::OnSelectVariables);
    return group;
}

QWidget* SetCedarCalibrateDlg::BuildFooter()
{
    auto* footer = new QWidget(this);
    auto* row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    selectPointsButton = new QPushButton(QStringLiteral("全不选"), footer);
    saveButton = new QPushButton(QStringLiteral("保存参数"), footer);
    auto* progress = new CMyProgressCtrl(footer);
    auto* status = new QLabel(footer);
    status->setMinimumWidth(220);
    row->addWidget(selectPointsButton);
    row->addWidget(saveButton);
    row->addWidget(progress, 1);
    row->addWidget(status, 1);
    feedback.progressCtrl = progress;
    feedback.statusCtrl = status;
    connect(selectPointsButton, &QPushButton::clicked, this, &SetCedarCalibrateDlg::OnSelectPoints);
    connect(saveButton, &QPushButton::clicked, this, &CMySettingDlgST::CheckAndSave);
    return footer;
}

QPushButton* SetCedarCalibrateDlg::AddPointRow(QGridLayout* grid, CSetObjProcess& point, const char* key,
                                               const char* name, const char* buttonCaption)
{
    const int row = grid->rowCount();
    QWidget* area = grid->parentWidget();
    point.keyName = QString::fromLatin1(key);
    point.captionChinese = Utf8(name);
    point.inputKind = kInputDecimal;
    point.labelCheck = new QCheckBox(point.captionChinese, area);
    point.valueEdit = new QLineEdit(area);
    auto* mark = new QLabel(QStringLiteral("√"), area);
    mark->hide();  // shown once Save reaches the point
    point.markCtrl = mark;
    grid->addWidget(point.labelCheck, row, 0);
    grid->addWidget(point.valueEdit, row, 1);
    grid->addWidget(mark, row, 2);
    QPushButton* button = nullptr;
    if (buttonCaption) {
        button = new QPushButton(Utf8(buttonCaption), area);
        point.actionButton = button;
        grid->addWidget(button, row, 3);
        connect(button, &QPushButton::clicked, this, [this, &point] { point.Calibrate(manager); });
    }
    connect(point.labelCheck, &QCheckBox::toggled, this, [&point](bool checked) { point.EnableObj(checked); });
    return button;
}

void SetCedarCalibrateDlg::AddReadBackRow(QGridLayout* grid, CObjEditProcess& variable, const char* key,
                                          const char* name, const char* checkCaption, const char* unit)
{
    const int row = grid->rowCount();
    QWidget* area = grid->parentWidget();
    variable.keyName = QString::fromLatin1(key);
    variable.nameChinese = Utf8(name);
    variable.inputKind = kInputReadOnly;
    variable.labelCheck = new CColorButton(Utf8(checkCaption), area);
    variable.editCtrl = new QLineEdit(area);
    variable.editCtrl->setReadOnly(true);
    grid->addWidget(variable.labelCheck, row, 0);
    grid->addWidget(variable.editCtrl, row, 1);
    if (unit) {
        variable.unitCtrl = new QLabel(Utf8(unit), area);
        grid->addWidget(variable.unitCtrl, row, 2);
    }
    connect(variable.labelCheck, &QCheckBox::toggled, this, [&variable](bool checked) { variable.EnableObj(checked); });
}

void SetCedarCalibrateDlg::OnOutputTypeChanged(int index)
{
    if (index < 0)
        return;
    const bool voltage = index == CedarOutputPoint::kVoltageOutputIndex;
    m_button4mA->setText(voltage ? QStringLiteral("2V") : QStringLiteral("4mA"));
    m_button20mA->setText(voltage ? QStringLiteral("10V") : QStringLiteral("20mA"));
}

void SetCedarCalibrateDlg::OnSelectPoints()
{
    TogglePoints(s_selectAllPoints, selectPointsButton, {QStringLiteral("全不选"), QStringLiteral("全部选中")});
}

void SetCedarCalibrateDlg::OnSelectVariables()
{
    ToggleVariables(s_selectAllVariables, selectVariablesButton, {QStringLiteral("全部选中"), QStringLiteral("全不选")});
}

void SetCedarCalibrateDlg::UploadVariablesAgain()
{
    if (manager && manager->IsBusy()) {
        qCDebug(lcCalibration) << "read-back skipped: the device is busy";
        return;
    }
    CMySettingDlgST::UploadVariablesAgain();
}
