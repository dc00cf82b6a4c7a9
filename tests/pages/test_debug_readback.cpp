// The calibration read-back pages of every family: which rows a model gets, where each row
// reads and how it shows what it read.
#include "CDebugMapleGetPara.h"
#include "CConfigXmlData.h"
#include "DebugAlderGetParaDlg.h"
#include "DebugBirchGetParaDlg.h"
#include "DebugCedarGetParaDlg.h"
#include "DebugLarchGetParaDlg.h"
#include "DebugPageFixture.h"
#include "DeviceOperation.h"
#include "ReadBackText.h"
#include "RegularPersonality.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace {

using namespace WordScales;

QStringList PointCaptions(const CMyDebugGetParaDlgST& page)
{
    QStringList captions;
    for (const CConfigObjProcess* object : page.pageInfo.objects) {
        const auto* caption = qobject_cast<const QLabel*>(object->captionCtrl);
        captions << (caption ? caption->text() : QString());
    }
    return captions;
}

} // namespace

TEST(ReadBackText, WordsShowSignedAndScaledAsTheRowSays)
{
    const struct {
        quint16 word;
        WordScale scale;
        const char* text;
    } cases[] = {
        {65535, kSignedCode, "-1"},
        {32768, kSignedCode, "-32768"},
        {32767, kSignedCode, "32767"},
        {65535, kCode, "65535"},
        {12345, kMilli, "12.345"},
        {40539, kSignedMilli, "-24.997"},
        {40539, kSignedVolts2500, "-9.999"},  // -9.999 V as the calibration stores it
        {25000, kVolts2500, "10.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(WordText(c.word, c.scale), QString::fromLatin1(c.text)) << c.word << " " << c.scale.format;
}

class ReadBackPages : public DebugPageFixture {};

// Rows, their points and the registers read, by model (demo models, one changed to the
// other processor): the 24-bit values read the register of their high part first.
TEST_F(ReadBackPages, MapleRowsFollowInputTypeChannelsAndProcessor)
{
    const struct {
        const char* model;
        const char* processor;  // nullptr: the model's own
        QStringList names;
        QStringList points;
        QList<uint16_t> addresses;
    } cases[] = {
        {"MPL-R11", nullptr,
         {"CH1电阻标定值上传", "CH1电流4mA标定值上传", "CH1电流20mA标定值上传"},
         {"CH1：300.1Ω", "CH1：4mA", "CH1：20mA"},
         {296, 298, 320, 322}},
        {"MPL-P11", nullptr,
         {"CH1电阻标定值上传", "CH1电流4mA标定值上传", "CH1电流20mA标定值上传"},
         {"CH1:10kΩ", "CH1：4mA", "CH1：20mA"},
         {296, 298, 320, 322}},
        {"MPL-M11", nullptr,
         {"CH1毫伏标定值上传", "CH1电流4mA标定值上传", "CH1电流20mA标定值上传"},
         {"CH1：100mV", "CH1：4mA", "CH1：20mA"},
         {312, 314, 320, 322}},
        {"MPL-T11L", nullptr,
         {"CH1电阻标定值上传", "CH1毫伏标定值上传", "CH1电流4mA标定值上传", "CH1电流20mA标定值上传"},
         {"CH1：300.1Ω", "CH1：100mV", "CH1：4mA", "CH1：20mA"},
         {296, 298, 312, 314, 320, 322}},
        {"MPL-U22", nullptr,
         {"CH1电阻标定值上传", "CH2电阻标定值上传", "CH1毫伏标定值上传", "CH2毫伏标定值上传", "CH1电流4mA标定值上传",
          "CH1电流20mA标定值上传", "CH2电流4mA标定值上传", "CH2电流20mA标定值上传"},
         {"CH1：300.1Ω", "CH2：300.1Ω", "CH1：100mV", "CH2：100mV", "CH1：4mA", "CH1：20mA", "CH2：4mA", "CH2：20mA"},
         {296, 298, 304, 306, 312, 314, 316, 318, 320, 322, 288, 290}},
        {"MPL-R12A", nullptr,
         {"CH1电阻标定值上传", "CH1电流4mA标定值上传", "CH1电流20mA标定值上传", "CH2电流4mA标定值上传",
          "CH2电流20mA标定值上传"},
         {"CH1：300.1Ω", "CH1：4mA", "CH1：20mA", "CH2：4mA", "CH2：20mA"},
         {298, 296, 320, 322, 288, 290}},
        // One output on the other processor: its 4 mA point is kept where the second
        // output's would be.
        {"MPL-R11", "Aducm361",
         {"CH1电阻标定值上传", "CH1电流4mA标定值上传", "CH1电流20mA标定值上传"},
         {"CH1：300.1Ω", "CH1：4mA", "CH1：20mA"},
         {298, 296, 288, 322}},
    };
    PlugFamily("maple");
    for (const auto& c : cases) {
        UseDemoModel(QString::fromLatin1(c.model));
        if (c.processor)
            ConfigData().currentModel.SMapleZorv.solutionMCU = QString::fromLatin1(c.processor);
        CDebugMapleGetPara page(&manager);
        EXPECT_EQ(RowNames(page), c.names) << c.model;
        EXPECT_EQ(PointCaptions(page), c.points) << c.model;
        TakeAddresses();
        EXPECT_TRUE(page.UploadAll()) << c.model;
        EXPECT_EQ(TakeAddresses(), c.addresses) << c.model;
        EXPECT_EQ(page.feedback.statusCtrl->text(), QStringLiteral("标定数据上传完毕！")) << c.model;
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

// The high part is the low byte of its register; the processor decides which register it is.
TEST_F(ReadBackPages, MapleJoinsTheHighByteAndTheLowWordOfAResistance)
{
    PlugFamily("maple");
    UseDemoModel(QStringLiteral("MPL-R12A"));  // Aducm361
    SetCell(298, 0xAB01);                       // the high data byte is not part of the value
    SetCell(296, 0x0010);
    CDebugMapleGetPara page(&manager);
    ASSERT_TRUE(page.UploadAll());
    EXPECT_EQ(page.resistanceCH1.editCtrl->text(), QStringLiteral("655.52"));
    EXPECT_EQ(page.current4mACH1.editCtrl->text(), QStringLiteral("4.000"));
}

// The calibration splits a 32-bit value by 65535 (199996 is kept as 3 and 3391), the
// read-back joins by 65536: the coefficient reads back 3 higher. Both sides are kept as the
// devices know them; this pins the pair so that a change to either is deliberate.
TEST_F(ReadBackPages, AMillivoltCoefficientSavedAs199996ReadsBackAs199999)
{
    PlugFamily("maple");
    UseDemoModel(QStringLiteral("MPL-M11"));
    const int saved = 199996;
    SetCell(312, saved / 65535);
    SetCell(314, saved - saved / 65535 * 65535);
    CDebugMapleGetPara page(&manager);
    ASSERT_TRUE(page.UploadAll());
    EXPECT_EQ(page.millivoltCH1.editCtrl->text(), QStringLiteral("199999.0"));
}

TEST_F(ReadBackPages, CedarShowsCoefficientsSuppliesChecksumsAndTheDiagnosisSwitch)
{
    PlugFamily("cedar");
    UseDemoModel(QStringLiteral("CDR-R1"));
    DebugCedarGetParaDlg page(&manager);
    ASSERT_TRUE(page.UploadAll());
    EXPECT_EQ(RowValues(page), (QStringList{"300.100", "100.000", "4.000", "20.000", "12.000", "3.300", "0", "0",
                                            "已关闭"}));

    SetCells(102, 2, 0x5A3C);
    SetCells(104, 2, 0xC3A5);
    SetCell(98, 1);
    ASSERT_TRUE(page.UploadAll());
    EXPECT_EQ(RowValues(page).mid(6), (QStringList{"23100", "50085", "已打开"}));
    EXPECT_EQ(RowNames(page).last(), QStringLiteral("诊断开关上传"));
}

TEST_F(ReadBackPages, LarchReadsItsOwnCalibrationFloats)
{
    PlugFamily("larch");
    UseDemoModel(QStringLiteral("LRC-U1"));
    SetFloat(92, 1.0234f);
    DebugLarchGetParaDlg page(&manager);
    TakeAddresses();
    ASSERT_TRUE(page.UploadAll());
    EXPECT_EQ(TakeAddresses(), (QList<uint16_t>{92, 84, 36, 40}));
    EXPECT_EQ(RowValues(page), (QStringList{"1.023", "1.000", "4.000", "20.000"}));
}

namespace {

// An Alder device as the calibration leaves it: codes of the input points, output points in
// µA (current) and 0.4 mV units (voltage), the bipolar points signed.
constexpr RegisterDeclaration kAlderRegisters[] = {
    {282, 1, kKept, 1000},  {284, 1, kKept, 5000},  {286, 1, kKept, 700},   {288, 1, kKept, 7000},
    {290, 1, kKept, 65535}, {292, 1, kKept, 32767}, {302, 1, kKept, 4000},  {304, 1, kKept, 20000},
    {306, 1, kKept, 2500},  {308, 1, kKept, 25000}, {310, 1, kKept, 40539}, {312, 1, kKept, 32768},
};
constexpr FamilyDeclaration kAlder{u"alder-calibrated", RegularPersonality::kRegisterProtocol, kAlderRegisters, {}, {}};

} // namespace

// Each side follows its own type: a bipolar side reads its -10 V and 10 V points signed
// (outputs in volts, 2500 a volt) and has no 1 V and 10 V points.
TEST_F(ReadBackPages, AlderSidesReadTheirPointsByType)
{
    const struct {
        const char* inputType;
        const char* outputType;
        QStringList points;
        QStringList values;
    } cases[] = {
        {"通用", "通用", {"4mA", "20mA", "1V", "10V", "4mA", "20mA", "1V", "10V"},
         {"1000", "5000", "700", "7000", "4.000", "20.000", "1.000", "10.000"}},
        {"负电压", "负电压", {"-10V", "10V", "1V", "10V", "-10V", "10V", "1V", "10V"},
         {"-1", "32767", "禁用", "禁用", "-9.999", "-13.107", "禁用", "禁用"}},
        {"负电压", "电流", {"-10V", "10V", "1V", "10V", "4mA", "20mA", "1V", "10V"},
         {"-1", "32767", "禁用", "禁用", "4.000", "20.000", "1.000", "10.000"}},
    };
    PlugDeclared(kAlder);
    UseDemoModel(QStringLiteral("ALD-UU"));
    for (const auto& c : cases) {
        ConfigData().currentModel.SAlder.inputType = QString::fromUtf8(c.inputType);
        ConfigData().currentModel.SAlder.outputType = QString::fromUtf8(c.outputType);
        DebugAlderGetParaDlg page(&manager);
        EXPECT_EQ(RowNames(page), (QStringList{"输入4mA标定值上传", "输入20mA标定值上传", "输入1V标定值上传",
                                               "输入10V标定值上传", "输出4mA标定值上传", "输出20mA标定值上传",
                                               "输出1V标定值上传", "输出10V标定值上传"}));
        EXPECT_EQ(PointCaptions(page), c.points) << c.inputType << c.outputType;
        ASSERT_TRUE(page.UploadAll());
        EXPECT_EQ(RowValues(page), c.values) << c.inputType << c.outputType;
    }
    EXPECT_TRUE(messages.Messages().isEmpty());
}

namespace {

// A Birch device's calibration words: the input's 20 mA and 10 V codes, and per channel
// the 4 mA, 20 mA, 1 V and 10 V values (µA and mV).
constexpr RegisterDeclaration kBirchRegisters[] = {
    {284, 1, kKept, 30000}, {288, 1, kKept, 29000},
    {302, 1, kKept, 4001},  {304, 1, kKept, 20001}, {306, 1, kKept, 1001},  {308, 1, kKept, 10001},
    {310, 1, kKept, 4002},  {312, 1, kKept, 20002}, {314, 1, kKept, 1002},  {316, 1, kKept, 10002},
    {318, 1, kKept, 4003},  {320, 1, kKept, 20003}, {322, 1, kKept, 1003},  {324, 1, kKept, 10003},
    {326, 1, kKept, 4004},  {328, 1, kKept, 20004}, {336, 1, kKept, 1004},  {338, 1, kKept, 10004},
};
constexpr FamilyDeclaration kBirch{u"birch-calibrated", RegularPersonality::kRegisterProtocol, kBirchRegisters, {}, {}};

} // namespace

TEST_F(ReadBackPages, BirchShowsTheChannelsOfItsLayout)
{
    const struct {
        const char* numOfCH;
        int channels;
    } cases[] = {{"一进两出", 2}, {"一进三出", 3}, {"一进四出", 4}, {"", 1}, {"三进三出", 1}};
    UseDemoModel(QStringLiteral("BRC-12"));
    for (const auto& c : cases) {
        ConfigData().currentModel.SBirch.numOfCH = QString::fromUtf8(c.numOfCH);
        DebugBirchGetParaDlg page(nullptr);
        EXPECT_EQ(page.pageInfo.objects.size(), 1 + 2 * c.channels) << c.numOfCH;
        for (int i = 0; i < DebugBirchGetParaDlg::kMaxChannels; ++i)
            EXPECT_EQ(page.channelCombos[i] != nullptr, i < c.channels) << c.numOfCH << " channel " << i + 1;
    }
    ConfigData().currentModel.SBirch.numOfCH = QStringLiteral("一进两出");
    DebugBirchGetParaDlg page(nullptr);
    EXPECT_EQ(RowNames(page), (QStringList{"输入20mA标定值上传", "通道一输出4mA标定值上传", "通道一输出20mA标定值上传",
                                           "通道二输出4mA标定值上传", "通道二输出20mA标定值上传"}));
    EXPECT_EQ(PointCaptions(page), (QStringList{"输入20mA", "CH1:4mA", "CH1:20mA", "CH2:4mA", "CH2:20mA"}));
}

// What a signal combo box shows when the upload runs decides the captions and the registers.
TEST_F(ReadBackPages, BirchReadsWhereTheSignalCombosPoint)
{
    PlugDeclared(kBirch);
    UseDemoModel(QStringLiteral("BRC-14"));
    DebugBirchGetParaDlg page(&manager);
    TakeAddresses();
    ASSERT_TRUE(page.UploadAll());
    EXPECT_EQ(TakeAddresses(), (QList<uint16_t>{284, 302, 304, 310, 312, 318, 320, 326, 328}));
    EXPECT_EQ(RowValues(page), (QStringList{"30000", "4.001", "20.001", "4.002", "20.002", "4.003", "20.003", "4.004",
                                            "20.004"}));

    page.inputCombo->setCurrentIndex(1);
    page.channelCombos[0]->setCurrentIndex(1);
    page.channelCombos[3]->setCurrentIndex(1);
    EXPECT_EQ(PointCaptions(page), (QStringList{"输入10V", "CH1:1V", "CH1:10V", "CH2:4mA", "CH2:20mA", "CH3:4mA",
                                                "CH3:20mA", "CH4:1V", "CH4:10V"}));
    ASSERT_TRUE(page.UploadAll());
    EXPECT_EQ(TakeAddresses(), (QList<uint16_t>{288, 306, 308, 310, 312, 318, 320, 336, 338}));
    EXPECT_EQ(RowValues(page), (QStringList{"29000", "1.001", "10.001", "4.002", "20.002", "4.003", "20.003", "1.004",
                                            "10.004"}));

    page.channelCombos[0]->setCurrentIndex(0);
    EXPECT_EQ(PointCaptions(page).mid(1, 2), (QStringList{"CH1:4mA", "CH1:20mA"}));
}

// The transaction has said what went wrong; the page names the row on its status line and
// reads no further.
TEST_F(ReadBackPages, AFailedReadStopsTheUploadAtItsRow)
{
    PlugFamily("maple");
    UseDemoModel(QStringLiteral("MPL-R11"));
    CDebugMapleGetPara page(&manager);
    page.current20mACH1.editCtrl->setText(QStringLiteral("before"));
    SilenceAt(320);
    EXPECT_FALSE(page.UploadAll());
    EXPECT_EQ(page.feedback.statusCtrl->text(), QStringLiteral("CH1电流4mA标定值上传上传失败"));
    EXPECT_EQ(RowValues(page), (QStringList{"3001.04", "", "before"}));
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_FALSE(TakeAddresses().contains(322));
}

// The upload is a device operation: while another one runs it is refused on the status
// line and the device is not asked.
TEST_F(ReadBackPages, TheUploadButtonGivesWayToARunningOperation)
{
    PlugFamily("cedar");
    UseDemoModel(QStringLiteral("CDR-R1"));
    DebugCedarGetParaDlg page(&manager);
    TakeAddresses();
    {
        const DeviceOperation other("another page's download");
        ASSERT_TRUE(other);
        EXPECT_FALSE(page.uploadButton->isEnabled());
        page.OnUpload();
        EXPECT_EQ(page.feedback.statusCtrl->text(), DeviceOperation::BusyText());
    }
    EXPECT_TRUE(TakeAddresses().isEmpty());
    EXPECT_TRUE(page.uploadButton->isEnabled());
    page.uploadButton->click();
    EXPECT_EQ(page.feedback.statusCtrl->text(), QStringLiteral("标定数据上传完毕！"));
    EXPECT_EQ(RowValues(page).first(), QStringLiteral("300.100"));
}
