// The configuration pages of the Birch splitters against the simulated Birch device.
#include "BirchPageFixture.h"
#include "CfgBirchDevInfoDlg.h"
#include "CfgBirchInputInfoDlg.h"
#include "CfgBirchOutputInfoDlg.h"

#include "CColorButton.h"
#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "Language.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

#include <functional>

namespace {

// Adds helpers on top of BirchPageFixture: one sets the channel text of the current model, and the
// others drive a page's type combo or read its unit labels.
class BirchConfig : public BirchPageFixture {
protected:

    // Each test sets this text before it builds an output page, and the page lays out its channels
    // from it. As the first test shows, the three known texts give 2, 3 and 4 channels, and an
    // empty or unknown text gives one.
    void UseChannels(const char* numOfCH) { ConfigData().currentModel.SBirch.numOfCH = QString::fromUtf8(numOfCH); }

    // The user picks a type on the combo (item 0 current, 1 voltage).
    static void Choose(CMyDlgST& page, const QString& key, int item)
    {
        // ASSERT_NE in a void helper ends only the helper, not the calling test; the key is
        // printed so a failure names the parameter that has no combo.
        QComboBox* combo = Param(page, key).comboCtrl;
        ASSERT_NE(combo, nullptr) << key.toStdString();
        // QComboBox emits activated only on user interaction, not on setCurrentIndex, so the
        // signal is emitted by hand; this runs the page's reaction to a user's choice, such as
        // relabelling the units.
        combo->setCurrentIndex(item);
        emit combo->activated(item);
    }
    // The text of the unit label beside a range end, which is "mA" or "V" in these tests.
    static QString Unit(CMyDlgST& page, const QString& key) { return Param(page, key).unitCtrl->text(); }
    static QStringList Units(CMyDlgST& page, const QString& upper, const QString& lower)
    {
        // Upper first, then lower, so both labels of one range compare in a single expectation.
        return {Unit(page, upper), Unit(page, lower)};
    }
};

} // namespace

TEST_F(BirchConfig, TheOutputPageHoldsTheChannelsOfTheModel)
{
    // Each case pairs a channel text with the number of channels the page must show; the last two
    // cases show the fallback to one channel for an empty or unrecognised text.
    const struct {
        const char* numOfCH;
        int channels;
    } cases[] = {{"一进两出", 2}, {"一进三出", 3}, {"一进四出", 4}, {"", 1}, {"一进五出", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.numOfCH);
        UseChannels(c.numOfCH);
        CfgBirchOutputInfoDlg page(&manager);
        QStringList expected;
        // The keys come grouped by channel, as type, upper and lower for CH1, then CH2 and so on;
        // three channels give nine keys.
        for (int n = 1; n <= c.channels; ++n)
            expected << QStringLiteral("OutputTypeCH%1").arg(n) << QStringLiteral("OutHighCH%1").arg(n)
                     << QStringLiteral("OutLowCH%1").arg(n);
        EXPECT_EQ(Keys(page), expected);
    }
    // The captions are checked once, on a two-channel page, with the Chinese and English names of
    // each parameter joined by a slash.
    UseChannels("一进两出");
    CfgBirchOutputInfoDlg page(&manager);
    QStringList captions;
    for (const CConfigObjProcess* object : std::as_const(page.pageInfo.objects))
        captions << object->nameChinese + QLatin1Char('/') + object->nameEnglish;
    EXPECT_EQ(captions, (QStringList{"通道一输出类型/CH1 Type", "通道一输出上限/CH1 Upper", "通道一输出下限/CH1 Lower",
                                     "通道二输出类型/CH2 Type", "通道二输出上限/CH2 Upper", "通道二输出下限/CH2 Lower"}));
}

// Each type download reads the word and changes only its own bit, so the input and the
// channels downloaded one after another keep each other's types.
TEST_F(BirchConfig, TypeDownloadsChangeOnlyTheirOwnBit)
{
    // Four channels, so CH3 and CH4 exist on the output page.
    UseChannels("一进四出");
    CfgBirchInputInfoDlg input(&manager);
    CfgBirchOutputInfoDlg output(&manager);
    // The input page and the output page share this one word, so one upload of each page fills the
    // input type and every channel type from it.
    SetCell(BirchFamily::kSignalTypes, 0x030F);

    ASSERT_TRUE(input.UploadAll());
    ASSERT_TRUE(output.UploadAll());
    EXPECT_EQ(Param(input, "InputType").valueText, QStringLiteral("Voltage"));
    EXPECT_EQ(Param(output, "OutputTypeCH3").comboCtrl->currentText(), QStringLiteral("Voltage"));

    // The steps run in order on the same word, and each expected word follows from the one before.
    // In these steps the input is bit 8 (0x0100) and channel n is bit n−1: current (item 0) clears
    // the bit and voltage (item 1) sets it, while bit 9, set from the start, is never touched. For
    // example, 0x030F with the input made current gives 0x020F, and CH3 made current then clears
    // 0x0004 to give 0x020B.
    const struct {
        CMyDlgST& page;
        const char* key;
        int item;
        uint16_t word;
    } steps[] = {
        {input, "InputType", 0, 0x020F},
        {output, "OutputTypeCH3", 0, 0x020B},
        {output, "OutputTypeCH1", 0, 0x020A},
        {output, "OutputTypeCH4", 1, 0x020A},
        {input, "InputType", 1, 0x030A},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.key);
        CConfigObjProcess& type = Param(step.page, QString::fromLatin1(step.key));
        // This is the per-parameter sequence a page runs: the screen goes to the value, the value
        // is checked, then it is downloaded, and each step must succeed before the word is
        // compared. The CH4 step expects 0x020A unchanged because bit 3 was already set.
        Choose(step.page, type.keyName, step.item);
        ASSERT_TRUE(type.ScreenToValue());
        ASSERT_TRUE(type.CheckValue());
        ASSERT_TRUE(type.Download(&manager));
        EXPECT_EQ(Cell(BirchFamily::kSignalTypes), step.word);
    }
    // No step raised a message, so every download went through without an error.
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(BirchConfig, ATypeDownloadWhoseReadFailsSendsNothing)
{
    CfgBirchInputInfoDlg page(&manager);
    SetCell(BirchFamily::kSignalTypes, 0x0005);
    // From here the simulated device gives no reply, so the read that each type download makes
    // first must fail.
    line->WithEngine([](DeviceEngine& engine) { engine.SetFault({Fault::NoReply, 0, 0}, nullptr); });
    CConfigObjProcess& type = Param(page, "InputType");
    // The value is set directly because only Download is under test; the combo plays no part.
    type.valueText = QStringLiteral("Voltage");
    EXPECT_FALSE(type.Download(&manager));
    // The fault is cleared again before the cell is inspected; the unchanged 0x0005 shows that
    // nothing was written after the failed read.
    line->WithEngine([](DeviceEngine& engine) { engine.SetFault({Fault::None, 0, 0}, nullptr); });
    EXPECT_EQ(Cell(BirchFamily::kSignalTypes), 0x0005);
}

// After an upload the unit labels are those of the device's types, and with them the words,
// scaling and bounds of the range ends: 10 typed on a voltage input is 10 V, within the volt
// bounds, and goes to the volt word while the current word stays.
TEST_F(BirchConfig, AnUploadPutsTheRangeEndsIntoTheDevicesUnit)
{
    UseChannels("一进两出");
    CfgBirchInputInfoDlg input(&manager);
    CfgBirchOutputInfoDlg output(&manager);
    Attach(input);
    Attach(output);
    SetCell(BirchFamily::kSignalTypes, 0x0101);  // a voltage input and a voltage output 1
    // The range cells hold thousandths, so 5000 shows as "5.000" and 9000 as "9.000".
    SetCell(BirchFamily::kInputUpperVolts, 5000);
    SetCell(BirchFamily::kInputLowerVolts, 1000);
    SetCell(BirchFamily::kOutputRanges[0].upperVolts, 9000);

    ASSERT_TRUE(input.UploadAll());
    ASSERT_TRUE(output.UploadAll());
    EXPECT_EQ(Param(input, "InputType").comboCtrl->currentText(), QStringLiteral("Voltage"));
    EXPECT_EQ(Units(input, "InputUpper", "InputLower"), (QStringList{"V", "V"}));
    EXPECT_EQ(Param(input, "InputUpper").editCtrl->text(), QStringLiteral("5.000"));
    EXPECT_EQ(Param(input, "InputLower").editCtrl->text(), QStringLiteral("1.000"));
    EXPECT_EQ(Units(output, "OutHighCH1", "OutLowCH1"), (QStringList{"V", "V"}));
    EXPECT_EQ(Param(output, "OutHighCH1").editCtrl->text(), QStringLiteral("9.000"));
    // Bit 1 (CH2) is clear in 0x0101, so the second channel keeps milliampere labels.
    EXPECT_EQ(Units(output, "OutHighCH2", "OutLowCH2"), (QStringList{"mA", "mA"}));

    // Typed values are scaled by 1000 on download: 10 V becomes 10000 and 0.5 V becomes 500.
    Type(input, "InputUpper", "10");
    Type(input, "InputLower", "0.5");
    // The requests recorded so far are taken here, so the list compared below holds only those of
    // this download.
    TakeRecordedRequests(*line, true);
    ASSERT_TRUE(input.CheckAll()) << messages.Texts().join('\n').toStdString();
    ASSERT_TRUE(input.DownloadAll());
    // The download writes the type word first, unchanged at 0x0101, then the upper and lower ends
    // to the volt words.
    EXPECT_EQ(TakeRecordedRequests(*line, false),
              (QList<DeviceFields>{RegularWrite(BirchFamily::kSignalTypes, 0x0101),
                                   RegularWrite(BirchFamily::kInputUpperVolts, 10000),
                                   RegularWrite(BirchFamily::kInputLowerVolts, 500)}));
    EXPECT_EQ(Cell(BirchFamily::kInputUpperMilliamps), 20000) << "the current range stays";

    // 12 is above the 11 V upper bound; CheckAll fails and reports the English bound text.
    Type(input, "InputUpper", "12");
    EXPECT_FALSE(input.CheckAll()) << "12 V is beyond the volt bounds";
    EXPECT_EQ(messages.Texts(), QStringList{"error|Input upper limit shall between 4～11V"});
}

// A range end read on its own (a station's upload of one parameter) reads the device's type
// first and takes its word, whatever the page showed before.
TEST_F(BirchConfig, ARangeEndUploadedAloneReadsTheDevicesTypeFirst)
{
    CfgBirchInputInfoDlg page(&manager);
    Attach(page);
    // Only bit 8 is set, so the device's input is voltage.
    SetCell(BirchFamily::kSignalTypes, 0x0100);
    SetCell(BirchFamily::kInputUpperVolts, 5000);
    // Everything is unticked and then only the upper end is ticked, so UploadAll reads that one
    // parameter.
    page.CheckAllBoxes(false);
    Param(page, "InputUpper").labelCheck->setChecked(true);
    TakeRecordedRequests(*line, true);

    ASSERT_TRUE(page.UploadAll());
    // Two requests are recorded, the type word and then the volt upper word, so the type is
    // fetched even though its own box is unticked.
    EXPECT_EQ(TakeRecordedRequests(*line, true),
              (QList<DeviceFields>{RegularWrite(BirchFamily::kSignalTypes, 0, 2),
                                   RegularWrite(BirchFamily::kInputUpperVolts, 0, 2)}));
    EXPECT_EQ(Unit(page, "InputUpper"), QStringLiteral("V"));
    EXPECT_EQ(Param(page, "InputUpper").editCtrl->text(), QStringLiteral("5.000"));
}

// The labels follow the type the combo shows, wherever it came from: a parameter file (in
// either language), a station's value, the user's choice. The range end then goes to the
// word of that unit.
TEST_F(BirchConfig, TheUnitLabelsFollowTheTypeShownFromAnySource)
{
    CfgBirchInputInfoDlg page(&manager);
    Attach(page);
    CConfigObjProcess& type = Param(page, "InputType");
    CConfigObjProcess& upper = Param(page, "InputUpper");
    // The cases run in order on one page and the units alternate, so each case must change the
    // labels. Each case shows a type from a different source, expects the labels, then downloads
    // 10.5, which must go as 10500 to the word of that unit.
    const struct {
        const char* source;
        std::function<void()> show;
        const char* unit;
        uint16_t word;
    } cases[] = {
        {"parameter file", [&] { type.valueText = QStringLiteral("Voltage"); page.ShowAllValues(); }, "V",
         BirchFamily::kInputUpperVolts},
        {"user", [&] { Choose(page, "InputType", 0); }, "mA", BirchFamily::kInputUpperMilliamps},
        {"Chinese parameter file", [&] { type.valueText = QStringLiteral("电压"); page.ShowAllValues(); }, "V",
         BirchFamily::kInputUpperVolts},
        {"station", [&] { type.valueText = QStringLiteral("Current"); type.ValueToScreen(); }, "mA",
         BirchFamily::kInputUpperMilliamps},
        {"user", [&] { Choose(page, "InputType", 1); }, "V", BirchFamily::kInputUpperVolts},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        c.show();
        EXPECT_EQ(Units(page, "InputUpper", "InputLower"), (QStringList{c.unit, c.unit}));
        Type(page, "InputUpper", "10.5");
        TakeRecordedRequests(*line, true);
        // && stops at the first failure, so CheckValue runs only on a value taken from the screen.
        ASSERT_TRUE(upper.ScreenToValue() && upper.CheckValue());
        ASSERT_TRUE(upper.Download(&manager));
        EXPECT_EQ(TakeRecordedRequests(*line, false), QList<DeviceFields>{RegularWrite(c.word, 10500)});
    }
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join('\n').toStdString();
}

TEST_F(BirchConfig, ChannelFourInVoltsWritesItsOwnRegistersInThousandths)
{
    UseChannels("一进四出");
    CfgBirchOutputInfoDlg page(&manager);
    Attach(page);
    // Only CH4 is switched to voltage; the other channels stay in milliamperes.
    Choose(page, "OutputTypeCH4", 1);
    EXPECT_EQ(Unit(page, "OutLowCH4"), QStringLiteral("V"));
    EXPECT_EQ(Unit(page, "OutLowCH3"), QStringLiteral("mA")) << "another channel's labels stay";
    // The values typed for CH1 to CH3 are within the milliampere bounds: 12.3456 is within 8–22
    // for the upper end, and 16 sits at the top of 0–16 for the lower end. The value 10.001 typed
    // for CH4 is within 4–11 V.
    for (const char* key : {"OutHighCH1", "OutHighCH2", "OutHighCH3"})
        Type(page, key, "12.3456");
    for (const char* key : {"OutLowCH1", "OutLowCH2", "OutLowCH3"})
        Type(page, key, "16");
    Type(page, "OutHighCH4", "10.001");
    Type(page, "OutLowCH4", "0");

    ASSERT_TRUE(page.CheckAll()) << messages.Texts().join('\n').toStdString();
    ASSERT_TRUE(page.DownloadAll());
    EXPECT_EQ(Cell(BirchFamily::kOutputRanges[3].upperVolts), 10001);
    EXPECT_EQ(Cell(BirchFamily::kOutputRanges[3].lowerVolts), 0);
    // CH4's milliampere upper word keeps its earlier 20000, because in volts only the volt words
    // are written.
    EXPECT_EQ(Cell(BirchFamily::kOutputRanges[3].upperMilliamps), 20000);
    // 12.3456 × 1000 = 12345.6 is stored as 12345, so the fraction is cut off rather than rounded;
    // after the upload it shows as "12.345".
    EXPECT_EQ(Cell(BirchFamily::kOutputRanges[1].upperMilliamps), 12345);
    // Bit 3 alone: CH4 is voltage and everything else is current.
    EXPECT_EQ(Cell(BirchFamily::kSignalTypes), 0x0008);
    ASSERT_TRUE(page.UploadAll());
    EXPECT_EQ(Param(page, "OutHighCH2").editCtrl->text(), QStringLiteral("12.345"));
    EXPECT_EQ(Param(page, "OutHighCH4").editCtrl->text(), QStringLiteral("10.001"));
}

TEST_F(BirchConfig, RangeChecksByUnitWithTheirTexts)
{
    UseChannels("一进四出");
    CfgBirchInputInfoDlg input(&manager);
    CfgBirchOutputInfoDlg output(&manager);
    // Each case sets the unit label by hand, so the bounds follow the label shown. The ranges are:
    // milliampere upper 8–22, milliampere lower 0–16, volt upper 4–11 and volt lower 0–8. Both
    // ends are inclusive, so 22 and 4 pass while 22.001 and 3.999 fail. The text "abc" reads as 0
    // and passes the milliampere lower bound.
    const struct {
        CMyDlgST& page;
        const char* key;
        bool volts;
        const char* value;
        const char* english;  // null: passes
        const char* chinese;
    } cases[] = {
        {input, "InputUpper", false, "22", nullptr, nullptr},
        {input, "InputUpper", false, "22.001", "Input upper limit shall between 8～22mA", "输入上限应在8～22mA之间"},
        {input, "InputUpper", false, "7.999", "Input upper limit shall between 8～22mA", "输入上限应在8～22mA之间"},
        {input, "InputLower", false, "16.5", "Input lower limit shall between 0～16mA", "输入下限应在0～16mA之间"},
        {input, "InputUpper", true, "4", nullptr, nullptr},
        {input, "InputUpper", true, "3.999", "Input upper limit shall between 4～11V", "输入上限应在4～11V之间"},
        {input, "InputLower", true, "-0.001", "Input lower limit shall between 0～8V", "输入下限应在0～8V之间"},
        {output, "OutHighCH1", false, "8", nullptr, nullptr},
        {output, "OutLowCH1", true, "8.001", "Output lower limit of CH1 shall between 0～8V", "通道一输出下限应在0～8V之间"},
        {output, "OutHighCH3", false, "23", "Output upper limit of CH3 shall between 8～22mA",
         "通道三输出上限应在8～22mA之间"},
        {output, "OutLowCH4", false, "abc", nullptr, nullptr},  // no number reads as 0
        {output, "OutHighCH4", true, "11.5", "Output upper limit of CH4 shall between 4～11V", "通道四输出上限应在4～11V之间"},
    };
    for (const auto& c : cases) {
        for (const bool english : {true, false}) {
            SCOPED_TRACE(std::string(c.key) + " " + c.value + (english ? " English" : " Chinese"));
            // "English" selects the English message, and an empty language selects the Chinese
            // one; each case is checked in both languages.
            g_strLanguage = english ? QStringLiteral("English") : QString();
            CConfigObjProcess& range = Param(c.page, QString::fromLatin1(c.key));
            range.unitCtrl->setText(c.volts ? QStringLiteral("V") : QStringLiteral("mA"));
            range.valueText = QString::fromLatin1(c.value);
            // Cleared before each check, so the comparison sees only that check's message.
            messages.Clear();
            EXPECT_EQ(range.CheckValue(), c.english == nullptr);
            const QStringList expected =
                c.english ? QStringList{QStringLiteral("error|") + QString::fromUtf8(english ? c.english : c.chinese)}
                          : QStringList{};
            EXPECT_EQ(messages.Texts(), expected);
        }
    }
}

// Only the ends' own bounds are checked: an upper end below the lower one passes the page.
TEST_F(BirchConfig, NoCheckBetweenTheEnds)
{
    CfgBirchInputInfoDlg page(&manager);
    // Both values pass only as milliamperes (9 within 8–22 and 15 within 0–16); as volts, 15 would
    // break the 0–8 lower bound. This shows the page starts in milliamperes.
    Type(page, "InputUpper", "9");
    Type(page, "InputLower", "15");
    EXPECT_TRUE(page.CheckAll());
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(BirchConfig, DeviceInformationInTheFamilysRegisters)
{
    CfgBirchDevInfoDlg page(&manager);
    Attach(page);
    // The page holds three parameters, in this order.
    EXPECT_EQ(Keys(page), (QStringList{"DevID", "DatePickerDev", "DevFirmVer"}));
    ASSERT_TRUE(page.UploadAll());
    EXPECT_EQ(Param(page, "DevID").editCtrl->text(), QStringLiteral("250101"));
    EXPECT_EQ(Param(page, "DatePickerDev").valueText, QStringLiteral("2025-1-1"));
    EXPECT_EQ(Param(page, "DevFirmVer").editCtrl->text(), QStringLiteral("1.02"));

    // This value makes the whole upload fail, and the page reports "Wrong date".
    SetCell(BirchFamily::kMonthAndDay, 1232);
    EXPECT_FALSE(page.UploadAll());
    EXPECT_EQ(messages.Texts(), QStringList{"error|Wrong date"});
}
