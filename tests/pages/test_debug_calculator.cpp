// The accuracy calculator: the verdict, what "上传信息" reads from each kind of device, and
// the refusals of "计算".
#include "AccuracyCalculation.h"
#include "CConfigXmlData.h"
#include "CDebugMapleCalculatorDlg.h"
#include "CMyProgressCtrl.h"
#include "DebugPageFixture.h"
#include "RegularPersonality.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The worked example: 0 to 100 ℃ on 4 to 20 mA, 0.2 ℃ absolute, 0.1 % relative.
AccuracyFigures Example(double actualOutput)
{
    // Fields not set here keep the defaults of AccuracyFigures. The zero-span test copies
    // inputLower into inputUpper, so it only needs inputLower to differ from 100. The spans used
    // below are 100 on the input and 16 mA on the output.
    AccuracyFigures figures;
    figures.inputUpper = 100;
    figures.outputUpper = 20;
    figures.outputLower = 4;
    figures.standardOutput = 12;
    figures.actualOutput = actualOutput;
    figures.absoluteAccuracy = 0.2;
    figures.relativeAccuracy = 0.1;
    // A coefficient of 1 leaves the limit as it is; the last case sets it to 0.5 to show that it
    // scales the limit.
    figures.internalCoefficient = 1;
    return figures;
}

} // namespace

TEST(AccuracyVerdict, TheErrorInInputUnitsIsJudgedBySizeAgainstTheLargerFigure)
{
    const struct {
        const char* what;
        // A null change keeps the example as it is. Each case changes one figure and picks an
        // actual output that lands just inside or outside the new limit. With a cold junction of
        // 1, 0.176 / 16 gives 1.1 ℃ against 0.2 + 1. With a coefficient of 0.5, 0.15 ℃ fails
        // against a limit of 0.2 × 0.5 = 0.1.
        std::function<void(AccuracyFigures&)> change;
        double actualOutput;
        const char* text;
    } cases[] = {
        {"the worked example", nullptr, 12.008, "合格：0.050%/0.050℃"},
        {"far below the standard", nullptr, 11.000, "不合格：-6.250%/-6.250℃"},
        {"below, within the figure", nullptr, 11.992, "合格：-0.050%/-0.050℃"},
        {"just outside the absolute figure", nullptr, 12.0336, "不合格：0.210%/0.210℃"},
        {"relative 0: the absolute figure", [](AccuracyFigures& f) { f.relativeAccuracy = 0; }, 12.0304,
         "合格：0.190%/0.190℃"},
        {"a wide span: the relative figure", [](AccuracyFigures& f) { f.inputUpper = 1000; }, 12.0128,
         "合格：0.080%/0.800℃"},
        {"the cold junction adds", [](AccuracyFigures& f) { f.coldJunction = 1; }, 12.176, "合格：1.100%/1.100℃"},
        {"the coefficient tightens", [](AccuracyFigures& f) { f.internalCoefficient = 0.5; }, 12.024,
         "不合格：0.150%/0.150℃"},
    };
    for (const auto& c : cases) {
        AccuracyFigures figures = Example(c.actualOutput);
        if (c.change)
            c.change(figures);
        // The figures must first be accepted, so that a refusal fails on its own line naming the
        // case instead of as a wrong verdict text.
        ASSERT_FALSE(AccuracyRefusal(figures)) << c.what;
        // For the wide span, 0.0128 / 16 = 0.080 %, which is 0.800 ℃ over 1000. The relative
        // figure 0.1 % × 1000 = 1.0 beats the absolute 0.2, so it passes.
        EXPECT_EQ(VerdictText(JudgeAccuracy(figures)), QString::fromUtf8(c.text)) << c.what;
    }
}

TEST(AccuracyVerdict, AZeroSpanIsRefused)
{
    AccuracyFigures flatInput = Example(12);
    // Each copy makes exactly one span zero, so each refusal names its own side.
    flatInput.inputUpper = flatInput.inputLower;
    AccuracyFigures flatOutput = Example(12);
    flatOutput.outputLower = flatOutput.outputUpper;
    EXPECT_EQ(AccuracyRefusal(flatInput), QStringLiteral("输入上限与输入下限相同，无法计算！"));
    EXPECT_EQ(AccuracyRefusal(flatOutput), QStringLiteral("输出上限与输出下限相同，无法计算！"));
}

namespace {

class Calculator : public DebugPageFixture {
protected:
    // The list follows a fixed order: model, absolute, coefficient, relative, cold junction, input
    // upper, input lower, output upper, output lower. Every expected list below is written in this
    // order. The standard and actual outputs are left out because uploads do not fill them.
    QStringList Fields(const CDebugMapleCalculatorDlg& page)
    {
        QStringList texts;
        for (const QLineEdit* edit : {page.modelEdit, page.absoluteEdit, page.coefficientEdit, page.relativeEdit,
                                      page.coldJunctionEdit, page.inputUpperEdit, page.inputLowerEdit,
                                      page.outputUpperEdit, page.outputLowerEdit})
            texts << edit->text();
        return texts;
    }

    static QString Status(const CDebugMapleCalculatorDlg& page) { return page.feedback.statusCtrl->text(); }

    // The worked example typed in by hand.
    static void TypeExample(CDebugMapleCalculatorDlg& page)
    {
        // These are the same figures as Example(12.008), with the input lower bound and the cold
        // junction typed as 0, so the page's verdict should match the worked example.
        const std::pair<QLineEdit*, const char*> typed[] = {
            {page.inputUpperEdit, "100"}, {page.inputLowerEdit, "0"},    {page.outputUpperEdit, "20"},
            {page.outputLowerEdit, "4"},  {page.standardEdit, "12"},     {page.actualEdit, "12.008"},
            {page.absoluteEdit, "0.2"},   {page.relativeEdit, "0.1"},    {page.coldJunctionEdit, "0"},
            {page.coefficientEdit, "1"},
        };
        for (const auto& [edit, text] : typed)
            edit->setText(QString::fromLatin1(text));
    }
};

// This is the status for an upload that read the device but found no accuracy figures for its
// input type. It is used for an unknown Maple code, an unknown Cedar code and for Birch, which
// never has figures.
const QString kNoFigures = QStringLiteral("上传成功！未找到该输入类型的精度数据，请填写精度。");

} // namespace

// The range words are scaled by the graduation code the device reports, whatever the
// configuration pages saw last.
TEST_F(Calculator, MapleUploadScalesTheRangeByTheDevicesOwnCode)
{
    const struct {
        int code;
        uint16_t upper;
        uint16_t lower;
        QStringList fields;
    } cases[] = {
        {1, 400, 300, {"MPL-U22", "0.20", "0.80", "0.100", "0.00", "100", "0", "20.500", "3.800"}},
        {136, 25000, 14000, {"MPL-U22", "0.05", "0.80", "0.100", "0.00", "100", "-10", "20.500", "3.800"}},
        {17, 1250, 299, {"MPL-U22", "1.00", "0.80", "0.100", "1.00", "950", "-1", "20.500", "3.800"}},
    };
    PlugFamily("maple");
    UseDemoModel(QStringLiteral("MPL-U22"));
    // The configuration holds a different code, 67, so the expected figures can only come from the
    // code read from 0x0110.
    ConfigData().currentModel.currentGraduationMapleZorv.inputTypeCode = 67;
    CDebugMapleCalculatorDlg page(&manager, CalculatorSource::Maple);
    for (const auto& c : cases) {
        // The low byte carries the graduation code and the high byte stays 24. For example, code 1
        // gives 24 × 256 + 1 = 6145.
        SetCell(0x0110, static_cast<uint16_t>(24 << 8 | c.code));
        SetCell(0x011E, c.upper);
        SetCell(0x011C, c.lower);
        EXPECT_TRUE(page.UploadInformation()) << c.code;
        EXPECT_EQ(Fields(page), c.fields) << c.code;
        EXPECT_EQ(Status(page), QStringLiteral("上传成功！")) << c.code;
        // A successful upload leaves the progress bar full.
        EXPECT_EQ(page.feedback.progressCtrl->value(), CMyProgressCtrl::kMaximum);
    }
}

// Figures of the device uploaded before must not stay on screen for one whose input type
// has none.
TEST_F(Calculator, AnInputTypeWithoutFiguresEmptiesThemAndSaysSo)
{
    PlugFamily("maple");
    UseDemoModel(QStringLiteral("MPL-R11"));
    CDebugMapleCalculatorDlg page(&manager, CalculatorSource::Maple);
    ASSERT_TRUE(page.UploadInformation());
    ASSERT_EQ(page.absoluteEdit->text(), QStringLiteral("0.20"));
    // Only the low byte changes to an input type without figures. The first upload showed 0.20, so
    // the emptied fields prove that stale figures are cleared.
    SetCell(0x0110, 24 << 8 | 99);
    EXPECT_TRUE(page.UploadInformation());
    EXPECT_EQ(Fields(page), (QStringList{"MPL-R11", "", "", "", "", "100", "0", "20.500", "3.800"}));
    EXPECT_EQ(Status(page), kNoFigures);
}

TEST_F(Calculator, CedarUploadReadsTheCodeBytesAndTheFloats)
{
    PlugFamily("cedar");
    UseDemoModel(QStringLiteral("CDR-T1"));
    SetCell(1, 0x01);
    SetCell(3, 0x02);  // 65538: J
    // Cedar's range is read as floats and shown with two decimals: 1200.0f gives "1200.00".
    SetFloat(58, 1200.0f);
    SetFloat(62, -50.0f);
    CDebugMapleCalculatorDlg page(&manager, CalculatorSource::Cedar);
    EXPECT_TRUE(page.UploadInformation());
    EXPECT_EQ(Fields(page), (QStringList{"CDR-T1", "1.00", "0.80", "0.100", "1.00", "1200.00", "-50.00", "20.500",
                                         "3.800"}));
    EXPECT_EQ(Status(page), QStringLiteral("上传成功！"));

    // A code the model's input type does not know: the coefficient says so, and a
    // calculation refuses it instead of judging against a limit of 0.
    SetCell(3, 0x7F);
    EXPECT_TRUE(page.UploadInformation());
    // Fields 1 to 4 are absolute, coefficient, relative and cold junction. The coefficient field
    // holds text rather than a number.
    EXPECT_EQ(Fields(page).mid(1, 4), (QStringList{"", "unknown", "", ""}));
    EXPECT_EQ(Status(page), kNoFigures);
    // The other required fields are filled, so that the coefficient's text is the first thing
    // Calculate refuses. The absolute figure and the cold junction may stay empty.
    page.standardEdit->setText(QStringLiteral("12"));
    page.actualEdit->setText(QStringLiteral("12"));
    page.relativeEdit->setText(QStringLiteral("0.1"));
    EXPECT_FALSE(page.Calculate());
    EXPECT_EQ(messages.Texts(), QStringList{"error|内控系数不是有效的数字！"});
}

namespace {

// A Birch device with a current input of 4 to 20 mA and channel 1 as a 1 to 5 V output; the
// other range registers hold what would be wrong to show.
constexpr RegisterDeclaration kBirchRanges[] = {
    {0x0126, 1, kKept, 4000},  {0x0128, 1, kKept, 20000}, {0x012A, 1, kKept, 9},    {0x012C, 1, kKept, 9},
    {0x0154, 1, kKept, 9},     {0x0156, 1, kKept, 9},     {0x0158, 1, kKept, 1000}, {0x015A, 1, kKept, 5000},
    {0x018A, 1, kKept, 0x0001},
};
// This declares a register-protocol family from the ranges above alone.
constexpr FamilyDeclaration kBirch{u"birch-ranges", RegularPersonality::kRegisterProtocol, kBirchRanges, {}, {}};

} // namespace

// A splitter has no graduation: its ranges come from its own registers (chosen by the
// signal types it reports) and the accuracy is typed by the user.
TEST_F(Calculator, BirchUploadReadsTheRangesOfItsSignalTypes)
{
    PlugDeclared(kBirch);
    UseDemoModel(QStringLiteral("BRC-12"));
    CDebugMapleCalculatorDlg page(&manager, CalculatorSource::Birch);
    EXPECT_TRUE(page.UploadInformation());
    // The range words are shown divided by 1000 with three decimals: 20000 becomes "20.000". The
    // input range comes from 0x0128/0x0126 and the output range from 0x015A/0x0158. None of the
    // registers holding 9 reach the screen.
    EXPECT_EQ(Fields(page), (QStringList{"BRC-12", "", "", "", "", "20.000", "4.000", "5.000", "1.000"}));
    EXPECT_EQ(Status(page), kNoFigures);
    // A Birch upload without figures reports this on the status line only; no message box is
    // raised.
    EXPECT_TRUE(messages.Messages().isEmpty());
}

TEST_F(Calculator, AFailedReadEndsTheUploadKeepingWhatWasRead)
{
    PlugFamily("maple");
    UseDemoModel(QStringLiteral("MPL-R11"));
    CDebugMapleCalculatorDlg page(&manager, CalculatorSource::Maple);
    page.outputLowerEdit->setText(QStringLiteral("before"));
    // The read at 0x018C fails. The expected fields show the model, the figures and the input
    // range filled, the output upper empty, and the output lower still holding what was typed
    // before.
    SilenceAt(0x018C);
    EXPECT_FALSE(page.UploadInformation());
    EXPECT_EQ(Status(page), QStringLiteral("上传失败！"));
    EXPECT_EQ(Fields(page), (QStringList{"MPL-R11", "0.20", "0.80", "0.100", "0.00", "100", "0", "", "before"}));
}

TEST_F(Calculator, CalculateRefusesWhatCannotBeJudged)
{
    const struct {
        // This is a pointer to member, so each case can spoil a different edit on the same page.
        QLineEdit* CDebugMapleCalculatorDlg::*edit;
        const char* text;
        const char* message;
    } cases[] = {
        {&CDebugMapleCalculatorDlg::inputUpperEdit, "", "输入上限不得为空！"},
        {&CDebugMapleCalculatorDlg::inputLowerEdit, "", "输入下限不得为空！"},
        {&CDebugMapleCalculatorDlg::outputUpperEdit, "", "输出上限不得为空！"},
        {&CDebugMapleCalculatorDlg::outputLowerEdit, "", "输出下限不得为空！"},
        {&CDebugMapleCalculatorDlg::standardEdit, "", "标准电流不得为空！"},
        {&CDebugMapleCalculatorDlg::actualEdit, "", "输出电流不得为空！"},
        {&CDebugMapleCalculatorDlg::coefficientEdit, "", "内控系数不得为空！"},
        {&CDebugMapleCalculatorDlg::relativeEdit, "", "相对精度不得为空！"},
        {&CDebugMapleCalculatorDlg::actualEdit, "12,008", "实际输出不是有效的数字！"},
        {&CDebugMapleCalculatorDlg::absoluteEdit, "abc", "绝对精度不是有效的数字！"},
        {&CDebugMapleCalculatorDlg::outputLowerEdit, "20", "输出上限与输出下限相同，无法计算！"},
        {&CDebugMapleCalculatorDlg::inputLowerEdit, "100", "输入上限与输入下限相同，无法计算！"},
    };
    UseDemoModel(QStringLiteral("MPL-R11"));
    // There is no manager: Calculate works only from the typed fields.
    CDebugMapleCalculatorDlg page(nullptr, CalculatorSource::Maple);
    for (const auto& c : cases) {
        TypeExample(page);
        // The old result must survive every refusal, which shows that a refused calculation does
        // not touch the label.
        page.resultLabel->setText(QStringLiteral("earlier"));
        (page.*c.edit)->setText(QString::fromUtf8(c.text));
        messages.Clear();
        EXPECT_FALSE(page.Calculate()) << c.message;
        EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("error|") + QString::fromUtf8(c.message)});
        EXPECT_EQ(page.resultLabel->text(), QStringLiteral("earlier"));
    }

    // The absolute accuracy and the cold junction may stay empty: they count as 0.
    TypeExample(page);
    page.absoluteEdit->clear();
    page.coldJunctionEdit->clear();
    messages.Clear();
    // The button path is used here. With an empty absolute figure counted as 0, the limit is
    // max(0, 0.1) = 0.1 ℃, and 0.050 ℃ still passes.
    page.calculateButton->click();
    EXPECT_TRUE(messages.Messages().isEmpty());
    EXPECT_EQ(page.resultLabel->text(), QStringLiteral("合格：0.050%/0.050℃"));
}
