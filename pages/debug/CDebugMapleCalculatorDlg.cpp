/*
 * Implements the accuracy calculator dialog. The constructor builds one labelled line edit per
 * kFieldRows entry and wires the two buttons. UploadInformation reads ranges and accuracy figures
 * over the CCommManager, using the register map m_source names, and writes each value into its
 * field as it arrives. Calculate parses the fields into AccuracyFigures and shows JudgeAccuracy's
 * verdict. Pointer-to-member tables tie each field to its label, register, format and figure.
 */
#include "CDebugMapleCalculatorDlg.h"

#include "AccuracyCalculation.h"
#include "CCommManager.h"
#include "CConfigXmlData.h"
#include "CMyProgressCtrl.h"
#include "CedarCommands.h"
#include "CrtNumber.h"
#include "DebugLog.h"
#include "DeviceOperation.h"
#include "GraduationChoice.h"
#include "MessageSeam.h"
#include "RegularCommands.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

// The progress range of one upload. Each source steps at most five times before UploadInformation
// calls CompleteProgress: once after the type read and once per range field.
constexpr int kUploadSteps = 6;

// Maple registers: the graduation code in the low byte, the ranges of channel 1 and the
// output limits.
constexpr int kMapleGraduation = 0x0110;
// The four range words UploadFromMaple reads; the upper and lower word of each pair are two
// addresses apart.
constexpr int kMapleInputUpper = 0x011E;
constexpr int kMapleInputLower = 0x011C;
constexpr int kMapleOutputUpper = 0x018C;
constexpr int kMapleOutputLower = 0x018A;

// Cedar registers: the graduation code in three bytes, the range and the output limits.
constexpr int kCedarCodeBytes[] = {1, 2, 3};
// Ties a Cedar float register to the field it fills and its printf format: two decimals for the
// input range, three for the output limits.
struct CedarFloatField {
    QLineEdit* CDebugMapleCalculatorDlg::*edit;
    int address;
    const char* format;
};
constexpr CedarFloatField kCedarRanges[] = {
    {&CDebugMapleCalculatorDlg::inputUpperEdit, 58, "%.2f"},
    {&CDebugMapleCalculatorDlg::inputLowerEdit, 62, "%.2f"},
    {&CDebugMapleCalculatorDlg::outputUpperEdit, 82, "%.3f"},
    {&CDebugMapleCalculatorDlg::outputLowerEdit, 86, "%.3f"},
};

// Birch registers: the signal types (input in bit 0 of the high byte, output channel 1 in
// bit 0 of the low byte; set for a voltage) and the ranges of the input and of channel 1.
constexpr int kBirchSignalTypes = 0x018A;
// A Birch range has one register for a current signal and another for a voltage signal.
// UploadFromBirch picks between them by the signal-type bits.
struct BirchRange {
    int current;
    int voltage;
};
constexpr BirchRange kBirchInputUpper{0x0128, 0x012C};
constexpr BirchRange kBirchInputLower{0x0126, 0x012A};
constexpr BirchRange kBirchOutputUpper{0x0156, 0x015A};
constexpr BirchRange kBirchOutputLower{0x0154, 0x0158};

// A Maple range word in degrees as the calculator shows it (integer arithmetic, the
// division truncating), by the graduation code the device reports.
int MapleRangeDegrees(int code, int word)
{
    // E.g. code 136 with word 25000 gives 25000/100 − 150 = 100, and code 67 with word 5500 gives
    // 5. Any other code with word 400 gives 100. Code 136 with word 149 gives 1 − 150 = −149.
    switch (code) {
    case 136:
        return word / 100 - 150;
    case 67:
        return word / 1000;
    default:
        return word - 300;
    }
}

// A word in thousandths, shown with three decimals: 4000 gives "4.000".
QString Milli(int word)
{
    return QString::asprintf("%.3f", word / 1000.0);
}

// A field the calculation needs, and the message when it is empty.
struct RequiredField {
    QLineEdit* CDebugMapleCalculatorDlg::*edit;
    const char* emptyMessage;
};

// Calculate checks these in this order and reports only the first empty one. The absolute accuracy
// and the cold junction are not listed, so they may stay empty.
constexpr RequiredField kRequiredFields[] = {
    {&CDebugMapleCalculatorDlg::inputUpperEdit, "输入上限不得为空！"},
    {&CDebugMapleCalculatorDlg::inputLowerEdit, "输入下限不得为空！"},
    {&CDebugMapleCalculatorDlg::outputUpperEdit, "输出上限不得为空！"},
    {&CDebugMapleCalculatorDlg::outputLowerEdit, "输出下限不得为空！"},
    {&CDebugMapleCalculatorDlg::standardEdit, "标准电流不得为空！"},
    {&CDebugMapleCalculatorDlg::actualEdit, "输出电流不得为空！"},
    {&CDebugMapleCalculatorDlg::coefficientEdit, "内控系数不得为空！"},
    {&CDebugMapleCalculatorDlg::relativeEdit, "相对精度不得为空！"},
};

// A numeric field: where its value goes and its name in the refusal of a text that is no
// number. An empty optional field counts as 0.
struct NumericField {
    QLineEdit* CDebugMapleCalculatorDlg::*edit;
    double AccuracyFigures::*figure;
    const char* name;
};

constexpr NumericField kNumericFields[] = {
    {&CDebugMapleCalculatorDlg::absoluteEdit, &AccuracyFigures::absoluteAccuracy, "绝对精度"},
    {&CDebugMapleCalculatorDlg::coefficientEdit, &AccuracyFigures::internalCoefficient, "内控系数"},
    {&CDebugMapleCalculatorDlg::relativeEdit, &AccuracyFigures::relativeAccuracy, "相对精度"},
    {&CDebugMapleCalculatorDlg::coldJunctionEdit, &AccuracyFigures::coldJunction, "冷端补偿"},
    {&CDebugMapleCalculatorDlg::inputUpperEdit, &AccuracyFigures::inputUpper, "输入上限"},
    {&CDebugMapleCalculatorDlg::inputLowerEdit, &AccuracyFigures::inputLower, "输入下限"},
    {&CDebugMapleCalculatorDlg::outputUpperEdit, &AccuracyFigures::outputUpper, "输出上限"},
    {&CDebugMapleCalculatorDlg::outputLowerEdit, &AccuracyFigures::outputLower, "输出下限"},
    {&CDebugMapleCalculatorDlg::standardEdit, &AccuracyFigures::standardOutput, "标准输出"},
    {&CDebugMapleCalculatorDlg::actualEdit, &AccuracyFigures::actualOutput, "实际输出"},
};

// The text is trimmed first, so a field of spaces passes the emptiness check but is refused here.
// A text that parses to a non-finite value is refused too.
bool IsNumber(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && std::isfinite(value);
}

struct FieldRow {
    QLineEdit* CDebugMapleCalculatorDlg::*edit;
    const char* label;
    const char* unit;
};

// The grid's top-to-bottom order. The constructor sets every member named here before any slot is
// connected.
constexpr FieldRow kFieldRows[] = {
    {&CDebugMapleCalculatorDlg::modelEdit, "所选型号：", ""},
    {&CDebugMapleCalculatorDlg::absoluteEdit, "绝对精度：", "℃"},
    {&CDebugMapleCalculatorDlg::coefficientEdit, "内控系数：", ""},
    {&CDebugMapleCalculatorDlg::relativeEdit, "相对精度：", "%"},
    {&CDebugMapleCalculatorDlg::coldJunctionEdit, "冷端补偿：", "℃"},
    {&CDebugMapleCalculatorDlg::inputUpperEdit, "输入上限：", ""},
    {&CDebugMapleCalculatorDlg::inputLowerEdit, "输入下限：", ""},
    {&CDebugMapleCalculatorDlg::outputUpperEdit, "输出上限：", ""},
    {&CDebugMapleCalculatorDlg::outputLowerEdit, "输出下限：", ""},
    {&CDebugMapleCalculatorDlg::standardEdit, "标准输出：", ""},
    {&CDebugMapleCalculatorDlg::actualEdit, "实际输出：", ""},
};

} // namespace

CDebugMapleCalculatorDlg::CDebugMapleCalculatorDlg(CCommManager* manager, CalculatorSource source, QWidget* parent)
    : CMyCalculatorST(manager, parent), m_source(source)
{
    auto* fields = new QGridLayout;
    for (const FieldRow& row : kFieldRows) {
        const int line = fields->rowCount();
        auto* edit = new QLineEdit(this);
        this->*row.edit = edit;
        fields->addWidget(new QLabel(QString::fromUtf8(row.label), this), line, 0);
        fields->addWidget(edit, line, 1);
        fields->addWidget(new QLabel(QString::fromUtf8(row.unit), this), line, 2);
    }
    resultLabel = new QLabel(this);
    QFont verdictFont = resultLabel->font();
    verdictFont.setBold(true);
    resultLabel->setFont(verdictFont);
    uploadButton = new QPushButton(QStringLiteral("上传信息"), this);
    calculateButton = new QPushButton(QStringLiteral("计算"), this);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(uploadButton);
    buttons->addWidget(calculateButton);
    auto* progress = new CMyProgressCtrl(this);
    auto* status = new QLabel(this);
    feedback.progressCtrl = progress;
    feedback.statusCtrl = status;

    auto* page = new QVBoxLayout(this);
    page->addLayout(fields);
    page->addWidget(resultLabel);
    page->addLayout(buttons);
    page->addWidget(progress);
    page->addWidget(status);
    page->addStretch();

    connect(uploadButton, &QPushButton::clicked, this, &CDebugMapleCalculatorDlg::OnUploadInformation);
    connect(calculateButton, &QPushButton::clicked, this, &CDebugMapleCalculatorDlg::Calculate);
    // Only the upload button is disabled while a device operation runs; Calculate uses no device.
    DeviceOperation::DisableWhileBusy(uploadButton);
}

bool CDebugMapleCalculatorDlg::UploadInformation()
{
    feedback.StartProgress(kUploadSteps);
    feedback.SetStatus(QStringLiteral("上传参数中....."));
    // Set before any read, so the model name changes even when the upload then fails.
    modelEdit->setText(ConfigData().currentModelName);
    bool uploaded = false;
    switch (m_source) {
    case CalculatorSource::Maple:
        uploaded = UploadFromMaple();
        break;
    case CalculatorSource::Cedar:
        uploaded = UploadFromCedar();
        break;
    case CalculatorSource::Birch:
        uploaded = UploadFromBirch();
        break;
    }
    feedback.CompleteProgress();
    // For Birch a successful upload always ends on the second message, because UploadFromBirch
    // clears m_accuracyFound.
    if (!uploaded)
        feedback.SetStatus(QStringLiteral("上传失败！"));
    else if (!m_accuracyFound)
        feedback.SetStatus(QStringLiteral("上传成功！未找到该输入类型的精度数据，请填写精度。"));
    else
        feedback.SetStatus(QStringLiteral("上传成功！"));
    return uploaded;
}

void CDebugMapleCalculatorDlg::OnUploadInformation()
{
    // A false from Run is reported with BusyText in the status line. The upload's own result is
    // not needed here, since UploadInformation has already written its status.
    if (!DeviceOperation::Run(this, "calculator upload", [this] { UploadInformation(); }))
        feedback.SetStatus(DeviceOperation::BusyText());
}

bool CDebugMapleCalculatorDlg::UploadFromMaple()
{
    quint8 year = 0;
    quint8 code = 0;
    // A failed read returns before ShowAccuracy, so the accuracy fields keep their previous text.
    if (!manager->ReadRegularBytes(kMapleGraduation, RegularCommand::kRead, &year, &code))
        return false;
    const SMapleZorvBlock& maple = ConfigData().currentModel.SMapleZorv;
    // Looks the reported code up in the Maple graduation list together with the configured input
    // type. A null entry makes ShowAccuracy clear the figures.
    ShowAccuracy(GraduationChoice(ConfigData().graduationMapleZorv, maple.inputType).WithCode(code));
    feedback.StepProgress();
    // Scaled by the code the device has just reported, not by the graduation the
    // configuration pages saw last (possibly another device's).
    const auto degrees = [code](int word) { return QString::asprintf("%d", MapleRangeDegrees(code, word)); };
    // && stops at the first failed read, so the output limits are not read when an input range
    // read fails.
    return ReadWords({{inputUpperEdit, kMapleInputUpper}, {inputLowerEdit, kMapleInputLower}}, degrees)
           && ReadWords({{outputUpperEdit, kMapleOutputUpper}, {outputLowerEdit, kMapleOutputLower}}, Milli);
}

bool CDebugMapleCalculatorDlg::UploadFromCedar()
{
    int code = 0;
    // Builds the code big-endian: bytes 0x01, 0x02 and 0x03 from addresses 1, 2 and 3 give
    // 0x010203.
    for (const int address : kCedarCodeBytes) {
        quint8 byte = 0;
        if (!manager->ReadCedarByte(address, CedarCommand::kReadByte, byte))
            return false;
        code = code << 8 | byte;
    }
    const SCedarBlock& cedar = ConfigData().currentModel.SCedar;
    // With no entry the coefficient field reads "unknown", which Calculate refuses as not a number
    // until the user types one.
    ShowAccuracy(GraduationChoice(ConfigData().graduationCedar, cedar.inputType).WithCode(code),
                 QStringLiteral("unknown"));
    feedback.StepProgress();
    for (const CedarFloatField& field : kCedarRanges) {
        float value = 0;
        if (!manager->ReadCedarFloat(field.address, CedarCommand::kReadDword, value))
            return false;
        (this->*field.edit)->setText(QString::asprintf(field.format, static_cast<double>(value)));
        feedback.StepProgress();
    }
    return true;
}

bool CDebugMapleCalculatorDlg::UploadFromBirch()
{
    // Called first, so the figures are cleared even when the type read then fails.
    ShowAccuracy(nullptr);
    quint8 inputType = 0;
    quint8 outputTypes = 0;
    if (!manager->ReadRegularBytes(kBirchSignalTypes, RegularCommand::kRead, &inputType, &outputTypes))
        return false;
    feedback.StepProgress();
    // Only bit 0 of each byte counts: an inputType of 0x03 means a voltage input, and outputTypes
    // of 0x02 means a current output.
    const bool inputVolts = inputType & 1;
    const bool outputVolts = outputTypes & 1;
    // With bit 0 set the voltage register is read, e.g. the input upper limit comes from 0x012C
    // instead of 0x0128.
    const auto at = [](const BirchRange& range, bool volts) { return volts ? range.voltage : range.current; };
    return ReadWords({{inputUpperEdit, at(kBirchInputUpper, inputVolts)},
                      {inputLowerEdit, at(kBirchInputLower, inputVolts)},
                      {outputUpperEdit, at(kBirchOutputUpper, outputVolts)},
                      {outputLowerEdit, at(kBirchOutputLower, outputVolts)}},
                     Milli);
}

void CDebugMapleCalculatorDlg::ShowAccuracy(const GraduationRecord* entry, const QString& unknownCoefficient)
{
    m_accuracyFound = entry != nullptr;
    if (!entry) {
        qCInfo(lcDebugPages) << "no accuracy figures for the device's input type";
        coefficientEdit->setText(unknownCoefficient);
        absoluteEdit->clear();
        relativeEdit->clear();
        coldJunctionEdit->clear();
        return;
    }
    // The coefficient, absolute and cold-junction figures get two decimals; the relative figure
    // gets three.
    coefficientEdit->setText(QString::asprintf("%.2f", entry->interCoef));
    absoluteEdit->setText(QString::asprintf("%.2f", entry->absoluteError));
    relativeEdit->setText(QString::asprintf("%.3f", entry->relativeError));
    coldJunctionEdit->setText(QString::asprintf("%.2f", entry->cJCError));
}

template <class Text>
bool CDebugMapleCalculatorDlg::ReadWords(std::initializer_list<WordField> fields, Text text)
{
    for (const WordField& field : fields) {
        int word = 0;
        if (!manager->ReadRegularParam(field.address, RegularCommand::kRead, word))
            return false;
        field.edit->setText(text(word));
        feedback.StepProgress();
    }
    return true;
}

bool CDebugMapleCalculatorDlg::Calculate()
{
    for (const RequiredField& field : kRequiredFields) {
        if ((this->*field.edit)->text().isEmpty())
            return RefuseField(QString::fromUtf8(field.emptyMessage));
    }
    AccuracyFigures figures;
    // Checks every numeric field in kNumericFields order, which differs from kRequiredFields, and
    // stops at the first field that is not a number.
    for (const NumericField& field : kNumericFields) {
        const QString text = (this->*field.edit)->text();
        if (!text.isEmpty() && !IsNumber(text))
            return RefuseField(QString::fromUtf8(field.name) + QStringLiteral("不是有效的数字！"));
        figures.*field.figure = CrtToDouble(text);
    }
    // A zero input or output span is refused here, because JudgeAccuracy divides by both.
    if (const std::optional<QString> refusal = AccuracyRefusal(figures))
        return RefuseField(*refusal);
    // E.g. input 0..100, output 4..20, standard 12, actual 12.08, absolute 0.5, relative 0.1, cold
    // junction 0 and coefficient 0.8. The error is 0.08/16×100 = 0.5. The span of 100 is not above
    // 500, so the absolute figure counts and the limit is 0.4. The label reads
    // "不合格：0.500%/0.500℃".
    const AccuracyVerdict verdict = JudgeAccuracy(figures);
    qCInfo(lcDebugPages) << "accuracy: error" << verdict.error << "limit" << verdict.limit << "pass" << verdict.pass;
    resultLabel->setText(VerdictText(verdict));
    return true;
}

bool CDebugMapleCalculatorDlg::RefuseField(const QString& message)
{
    // Shown over the top-level window. It always returns false, so each refusal can be returned
    // from Calculate directly.
    ShowMessage(window(), message, QStringLiteral("error"), MsgButtons::Ok, MsgIcon::Error);
    return false;
}
