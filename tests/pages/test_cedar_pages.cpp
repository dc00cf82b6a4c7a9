/*
 * Drives the three Cedar configuration pages (device information, input, output) against a
 * simulated Cedar device through CedarPageFixture: values are uploaded into the pages, typed or
 * chosen with Enter and Choose, checked with CheckAll and downloaded, while the fixture's register
 * views tell what the device holds. Effective gives a register's committed value, Pending the
 * bytes a download wrote that no closing command has yet committed or discarded, and
 * RequestSummary each request as command@address. Messages go to the fixture's recorder, which
 * also hands out queued answers to the go-into-effect question; an empty g_strLanguage yields the
 * Chinese texts the cases expect.
 */
#include "CedarPageFixture.h"

#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CedarGraduation.h"
#include "CfgCedarDevInfoDlg.h"
#include "CfgCedarInputInfoDlg.h"
#include "CfgCedarOutputInfoDlg.h"
#include "ConfigDlg.h"
#include "DeviceEngine.h"
#include "DeviceFault.h"
#include "Language.h"

#include <QComboBox>
#include <QLabel>

namespace {

class CedarPages : public CedarPageFixture {
protected:
    void SetUp() override
    {
        CedarPageFixture::SetUp();
        // Every test starts on a Cedar device with the fixture's default release; tests that need
        // another release or framing call Start again, which replaces this one.
        Start(Family::Cedar);
    }

    // A page showing the device's values, ready to be changed and checked.
    template <class Page>
    std::unique_ptr<Page> UploadedPage()
    {
        // MakePage alone leaves the controls as built; UploadAll fills them from the device, so
        // each test changes values the device really holds.
        auto page = MakePage<Page>();
        EXPECT_TRUE(page->UploadAll());
        return page;
    }

    // Adds a sensor type to the model's first graduation group; before the input page is built.
    static void AddGraduation(const QString& name, int code)
    {
        // Copies an existing record so every other field stays valid, then changes only the
        // display name and the code; graduationCedar must have a group with at least one entry.
        GraduationRecord record = ConfigData().graduationCedar.first().entries.first();
        record.strDisplay = name;
        record.inputTypeCode = code;
        ConfigData().graduationCedar.first().entries.append(record);
    }
};

} // namespace

TEST_F(CedarPages, UploadShowsWhatTheDeviceHolds)
{
    auto devInfo = UploadedPage<CfgCedarDevInfoDlg>();
    auto input = UploadedPage<CfgCedarInputInfoDlg>();
    auto output = UploadedPage<CfgCedarOutputInfoDlg>();

    // The expected texts follow each parameter's display format: TemUpper and the offsets with two
    // decimals, Damp with one, the currents with three.
    ExpectShown(*devInfo, {{"DevType", "热电阻型"}, {"DevID", "10001"}, {"DatePickerDev", "2024-3-7"},
                           {"DevSoftVer", "1.05"}, {"DevHardVer", "1.00"}});
    ExpectShown(*input, {{"Graduation", "Pt100"}, {"pvUnit", "℃"}, {"TemOffset", "0.00"}, {"TemUpper", "100.00"},
                         {"TemLower", "0.00"}, {"ResisOffset", "0.00"}, {"SwitchCJC", "开启"}, {"RecrsFilterCoef", "5"},
                         {"RecrsFilterThreshold", "10"}});
    ExpectShown(*output, {{"Damp", "2.0"}, {"OutHigh", "20.500"}, {"OutLow", "3.800"}, {"OutMax", "21.000"},
                          {"OutMin", "3.600"}, {"OutBreak", "3.600"}, {"OutShort", "21.000"}, {"OutputCurse", "不翻转"},
                          {"OutputGain", "1.00"}});
    // Uploading the input page also makes Pt100 the current graduation, and the tree item shows
    // caption, value and unit in one text.
    EXPECT_EQ(CurrentCedarGraduation().strDisplay, QStringLiteral("Pt100"));
    EXPECT_EQ(Param(*input, "TemUpper").treeItem->text(0), QStringLiteral("Upper limit : 100.00℃"));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(CedarPages, DeviceTypeTextsAreChineseInBothLanguages)
{
    auto devInfo = MakePage<CfgCedarDevInfoDlg>();
    // Register 1 holds the type code: 0 and 3 give one text, 1 and 2 the other, and every other
    // code, up to 255, the unknown-type text.
    const std::pair<uint32_t, const char*> cases[] = {
        {0, "热电阻型"}, {3, "热电阻型"}, {1, "热电偶型"}, {2, "热电偶型"}, {4, "类型未知"}, {9, "类型未知"}, {255, "类型未知"}};
    for (const auto& [type, text] : cases) {
        // Only the one-byte register changes between cases, and Upload of the single parameter
        // rereads it.
        SetEffective(1, 1, type);
        ASSERT_TRUE(Param(*devInfo, "DevType").Upload(&manager));
        EXPECT_EQ(Param(*devInfo, "DevType").valueText, QString::fromUtf8(text)) << type;
    }
}

TEST_F(CedarPages, ADateOutOfRangeIsReportedAndTheUploadGoesOn)
{
    auto devInfo = MakePage<CfgCedarDevInfoDlg>();
    CConfigObjProcess& date = Param(*devInfo, "DatePickerDev");
    date.valueText = QStringLiteral("2020-1-1");
    // Register 10 holds the date as the decimal number yyyymmdd: 20241301 reads as month 13, which
    // fails, so the date keeps its earlier text while the other parameters are still read.
    SetEffective(10, 4, 20241301);

    EXPECT_TRUE(devInfo->UploadAll());
    EXPECT_EQ(date.valueText, QStringLiteral("2020-1-1"));
    EXPECT_EQ(messages.Texts(), QStringList{"error|Wrong Date"});
    EXPECT_EQ(Param(*devInfo, "DevSoftVer").valueText, QStringLiteral("1.05")); // the walk went on
}

TEST_F(CedarPages, DeviceNumbersKeepAllThirtyTwoBits)
{
    auto devInfo = MakePage<CfgCedarDevInfoDlg>();
    CConfigObjProcess& number = Param(*devInfo, "DevID");
    // 3000000000 is above the signed 32-bit maximum of 2147483647, so it only reads back as typed
    // if the value is handled as unsigned.
    SetEffective(14, 4, 3000000000u);
    ASSERT_TRUE(number.Upload(&manager));
    EXPECT_EQ(number.valueText, QStringLiteral("3000000000"));

    ASSERT_TRUE(number.Download(&manager));
    // 3000000000 is 0xB2D05E00; the download spreads it over registers 14 to 17, most significant
    // byte first, and the bytes stay pending because no closing command follows.
    EXPECT_EQ(Pending(), (std::map<uint16_t, uint8_t>{{14, 0xB2}, {15, 0xD0}, {16, 0x5E}, {17, 0x00}}));

    // Typed in full, checked and written as one unsigned 32-bit value.
    Enter(*devInfo, "DevID", QStringLiteral("2403070001"));
    ASSERT_TRUE(number.ScreenToValue() && number.CheckValue());
    ASSERT_TRUE(number.Download(&manager));
    // 2403070001 is 0x8F3BF031, again most significant byte first in registers 14 to 17.
    EXPECT_EQ(Pending(), (std::map<uint16_t, uint8_t>{{14, 0x8F}, {15, 0x3B}, {16, 0xF0}, {17, 0x31}}));
    // A single-parameter download does not commit, so the test commits the value itself before
    // reading it back.
    SetEffective(14, 4, 2403070001u);
    ASSERT_TRUE(number.Upload(&manager));
    EXPECT_EQ(number.valueText, QStringLiteral("2403070001"));

    // 4294967296 is 2^32, one above the largest unsigned 32-bit value, so the check refuses it and
    // names the range 0-4294967295.
    number.valueText = QStringLiteral("4294967296");
    EXPECT_FALSE(number.CheckValue());
    EXPECT_EQ(messages.Texts(),
              QStringList{"Error|Device NumberBeyond The Preset Range:0-4294967295,Please Re-enter."});
}

TEST_F(CedarPages, GraduationCodeSpansRegistersOneToThree)
{
    // 0x010203 fits the three one-byte registers; 0x10000000 needs more than their 24 bits.
    AddGraduation(QStringLiteral("Code123"), 0x010203);
    AddGraduation(QStringLiteral("Refused"), 0x10000000);
    auto input = MakePage<CfgCedarInputInfoDlg>();
    CConfigObjProcess& graduation = Param(*input, "Graduation");

    graduation.valueText = QStringLiteral("Code123");
    ASSERT_TRUE(graduation.Download(&manager));
    // One request per byte register, register 1 first, each carrying one byte of the code: 0x01,
    // 0x02, 0x03.
    EXPECT_EQ(RequestSummary(), (QStringList{"11@1", "11@2", "11@3"}));
    EXPECT_EQ(Pending(), (std::map<uint16_t, uint8_t>{{1, 1}, {2, 2}, {3, 3}}));

    // Reading the same bytes back selects the record of that code and makes it current.
    graduation.valueText.clear();
    ClearRequests();
    // UploadAll reassembles registers 1 to 3 into 0x010203 and finds the added record by that
    // code.
    ASSERT_TRUE(input->UploadAll());
    EXPECT_EQ(graduation.valueText, QStringLiteral("Code123"));
    EXPECT_EQ(CurrentCedarGraduation().inputTypeCode, 0x010203);

    // Neither an unknown sensor type nor the refused code is ever written.
    for (const char* name : {"Refused", "Unknown"}) {
        ClearRequests();
        graduation.valueText = QString::fromUtf8(name);
        EXPECT_FALSE(graduation.Download(&manager)) << name;
        // A refused value fails Download before any request is sent, and, as the check below
        // shows, without a message either.
        EXPECT_TRUE(Requests().isEmpty()) << name;
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(CedarPages, UnknownGraduationCodeShowsUnknownWhateverWasShownBefore)
{
    auto input = MakePage<CfgCedarInputInfoDlg>();
    CConfigObjProcess& graduation = Param(*input, "Graduation");
    // 0x7F is a code no graduation record carries, so the upload has no record to show.
    SetEffective(3, 1, 0x7F);
    // Starting from an empty text and from a known sensor type shows the result does not depend on
    // what was shown before.
    for (const char* before : {"", "Pt1000"}) {
        graduation.valueText = QString::fromUtf8(before);
        ASSERT_TRUE(graduation.Upload(&manager));
        EXPECT_EQ(graduation.valueText, QStringLiteral("Unknown")) << before;
    }
}

// A device measuring in ℉, a unit the Cedar page does not list, keeps its unit: the
// upload shows "Unknown" and the download is refused, naming the parameter, before
// anything is written.
TEST_F(CedarPages, AUnitThePageDoesNotListSurvivesAnUntouchedUploadAndDownload)
{
    // Register 107 holds the pv unit code; 33 is the code the test reads back as ℉, and it is not
    // in the Cedar page's list, so the combo stays unselected on its placeholder while valueText
    // keeps ℉.
    SetEffective(107, 1, 33);
    ConfigDlg workspace(&manager);
    workspace.BuildPages();
    ASSERT_TRUE(workspace.UploadAllPages());
    CConfigObjProcess& unit = *workspace.FindObject(QStringLiteral("pvUnit"));
    EXPECT_EQ(unit.valueText, QStringLiteral("℉"));
    EXPECT_EQ(unit.comboCtrl->placeholderText(), QStringLiteral("Unknown"));
    EXPECT_EQ(unit.comboCtrl->currentIndex(), -1);

    const struct {
        const char* language;
        const char* message;
        const char* status;
    } cases[] = {
        {"English",
         "error|pv unit: the device's value is not one this program knows; choose a value before downloading",
         "Parameter Download Failed!"},
        {"", "error|pv单位：设备中的值不是本程序已知的值，请先选择一个值再下载", "参数下载失败！"},
    };
    for (const auto& c : cases) {
        g_strLanguage = QString::fromUtf8(c.language);
        messages.Clear();
        ClearRequests();
        // The check refuses before any request, which is why the request list, the pending bytes
        // and register 107 all stay untouched.
        EXPECT_FALSE(workspace.DownloadAllPages());
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8(c.message)});
        EXPECT_EQ(workspace.StatusLine()->text(), QString::fromUtf8(c.status));
        EXPECT_TRUE(Requests().isEmpty()) << c.language;
        EXPECT_TRUE(Pending().empty()) << c.language;
        EXPECT_EQ(Effective(107, 1), 33u) << c.language;
        // The failed check read the combo's unselected state back into valueText, so the second
        // case starts from Unknown rather than ℉ and is still refused.
        EXPECT_EQ(unit.valueText, QStringLiteral("Unknown"));
    }

    // Choosing a unit is the way on.
    g_strLanguage = QStringLiteral("English");
    messages.Clear();
    // Pages()[1] is the input page, which holds pvUnit; choosing a listed unit gives the combo a
    // selection the check accepts.
    Choose(*workspace.Pages()[1], "pvUnit", QStringLiteral("℃"));
    EXPECT_TRUE(workspace.CheckAllPages()) << messages.Texts().join(QLatin1Char('\n')).toStdString();
}

TEST_F(CedarPages, InputPageChecksRangeOrderAndSpan)
{
    struct Case {
        const char* language;
        const char* upper;
        const char* lower;
        const char* message;  // empty: the check passes
    };
    // Each case enters both limits before CheckAll, so no case inherits a limit from the previous
    // one.
    const Case cases[] = {
        {"English", "100", "0", ""},
        // Both read as 100: the order holds, the span of 0 is below Pt100's 10.
        {"English", "100.9", "100.2", "error|Pt100Min. Range is 10℃"},
        {"", "100.9", "100.2", "error|Pt100的最小量程为10℃"},
        {"English", "50", "60", "error|Upper limit shall not be less than lower limit！"},
        {"", "50", "60", "error|输入量程上限不得低于输入量程下限！"},
        // The limits themselves: the Chinese caption starts both languages; ASCII comma
        // after the upper limit, full-width after the lower one.
        {"English", "900", "0", "error|量程上限Out of range,Pt100"},
        {"English", "100", "-300", "error|量程下限Out of range，Pt100"},
        {"", "900", "0", "error|量程上限超限，Pt100"},
    };
    auto input = UploadedPage<CfgCedarInputInfoDlg>();
    for (const Case& c : cases) {
        g_strLanguage = QString::fromUtf8(c.language);
        messages.Clear();
        Enter(*input, "TemUpper", QString::fromUtf8(c.upper));
        Enter(*input, "TemLower", QString::fromUtf8(c.lower));
        // Each failing case yields exactly one message, since the joined texts must equal a single
        // expected line.
        const bool passes = input->CheckAll();
        EXPECT_EQ(passes, *c.message == '\0') << c.upper << " " << c.lower;
        EXPECT_EQ(messages.Texts().join('\n'), QString::fromUtf8(c.message)) << c.upper << " " << c.lower;
    }
}

TEST_F(CedarPages, OffsetAndCompensationMessagesCarryTheUnitLabel)
{
    struct Case {
        const char* language;
        const char* key;
        const char* text;
        const char* message;
    };
    // The limits are ±10 in the graduation's unit for the offset and ±20 Ω for the resistance
    // compensation; 10.5 and -11, 20.01 and -21 each lie just outside.
    const Case cases[] = {
        {"English", "TemOffset", "10.5", "error|Shift shall be -10～+10℃Within"},
        {"", "TemOffset", "-11", "error|偏移量应该在-10～+10℃内"},
        {"English", "ResisOffset", "20.01", "error|Resistance compensation shall be -20～+20ΩWithin"},
        {"", "ResisOffset", "-21", "error|电阻补偿应该在-20～+20Ω内"},
        {"English", "TemOffset", "", "Error|Temperature shiftCan Not Be Null！"},
    };
    auto input = UploadedPage<CfgCedarInputInfoDlg>();
    for (const Case& c : cases) {
        g_strLanguage = QString::fromUtf8(c.language);
        messages.Clear();
        Enter(*input, c.key, QString::fromUtf8(c.text));
        EXPECT_FALSE(input->CheckAll()) << c.key << " " << c.text;
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8(c.message)});
        // Resetting to 0 keeps this case's bad value from failing the next one.
        Enter(*input, c.key, QStringLiteral("0"));
    }
    // The filter settings are not checked at all, not even for presence.
    messages.Clear();
    Enter(*input, "RecrsFilterCoef", QString());
    Enter(*input, "RecrsFilterThreshold", QString());
    EXPECT_TRUE(input->CheckAll());
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(CedarPages, DampingIsAWholeNumberFromZeroToTen)
{
    auto output = UploadedPage<CfgCedarOutputInfoDlg>();
    // Both ends, 0 and 10, pass; 11 and -1 fail with the same range message, and an empty field
    // fails with the presence message instead.
    const std::pair<const char*, const char*> cases[] = {
        {"10", ""},
        {"0", ""},
        {"11", "error|Damping coefficient shall be integer between 0～10"},
        {"-1", "error|Damping coefficient shall be integer between 0～10"},
        {"", "Error|Damping coefficientCan Not Be Null！"},
    };
    for (const auto& [text, message] : cases) {
        messages.Clear();
        Enter(*output, "Damp", QString::fromUtf8(text));
        EXPECT_EQ(output->CheckAll(), *message == '\0') << text;
        EXPECT_EQ(messages.Texts().join('\n'), QString::fromUtf8(message)) << text;
    }
    // The cleared language selects the Chinese text of the same range message for 11.
    g_strLanguage.clear();
    messages.Clear();
    Enter(*output, "Damp", QStringLiteral("11"));
    EXPECT_FALSE(output->CheckAll());
    EXPECT_EQ(messages.Texts(), QStringList{"error|阻尼系数应为在0～10之间的整数"});
}

TEST_F(CedarPages, OutputPageChecksTheOrderOfTheCurrents)
{
    struct Case {
        const char* high;
        const char* max;
        const char* low;
        const char* min;
        const char* message;
    };
    // Each failing case breaks one relation of the passing first case: max below high, low above
    // high, min above low, low above 16, high above 23.5.
    const Case cases[] = {
        {"20", "21", "4", "3.8", ""},
        {"20", "19", "4", "3.8", "error|Upper limit alarm current shall not be less than input upper limit！"},
        {"10", "21", "12", "3.8", "error|Input upper limit shall not be less than input lower limit！"},
        {"20", "21", "4", "5", "error|Lower limit alarm current shall not be less than input lower limit！"},
        {"20", "21", "16.5", "3.8", "error|Output lower limit current shall within 0～16.000mA"},
        {"24", "21", "4", "3.8", "error|Output upper limit current shall within 8～23.500mA"},
    };
    auto output = UploadedPage<CfgCedarOutputInfoDlg>();
    for (const Case& c : cases) {
        messages.Clear();
        // All four currents are entered in every case, so each case differs from the passing
        // values only in its own change.
        Enter(*output, "OutHigh", QString::fromUtf8(c.high));
        Enter(*output, "OutMax", QString::fromUtf8(c.max));
        Enter(*output, "OutLow", QString::fromUtf8(c.low));
        Enter(*output, "OutMin", QString::fromUtf8(c.min));
        EXPECT_EQ(output->CheckAll(), *c.message == '\0') << c.message;
        EXPECT_EQ(messages.Texts().join('\n'), QString::fromUtf8(c.message));
    }
    g_strLanguage.clear();
    messages.Clear();
    // OutHigh goes back to 20 so that only the OutputGain of 4.5 fails.
    Enter(*output, "OutHigh", QStringLiteral("20"));
    Enter(*output, "OutputGain", QStringLiteral("4.5"));
    EXPECT_FALSE(output->CheckAll());
    EXPECT_EQ(messages.Texts(), QStringList{"error|输出上限电流应在0.1～4内"});
}

TEST_F(CedarPages, AnsweringNoDiscardsTheDownloadAndTheDownloadSucceeds)
{
    auto output = UploadedPage<CfgCedarOutputInfoDlg>();
    // Register 54 holds Damp as a float, 2.0 on the device before this test.
    Enter(*output, "Damp", QStringLiteral("5"));
    ASSERT_TRUE(output->CheckAll());
    ClearRequests();
    // One answer per download: No for the first; Yes is queued only after the first download has
    // ended.
    messages.QueueAnswers({MsgAnswer::No});

    EXPECT_TRUE(output->DownloadAll());
    // After No the last request is 92@0, register 54 keeps 2.0 and nothing stays pending, yet
    // DownloadAll still reports success.
    EXPECT_EQ(RequestSummary().last(), QStringLiteral("92@0"));
    EXPECT_EQ(messages.Texts(), (QStringList{"Info|Please confirm the downloaded data, and choose whether data go into effect",
                                             "Info|The downloaded data does not go into effect！"}));
    EXPECT_EQ(EffectiveFloat(54), 2.0f);
    EXPECT_TRUE(Pending().empty());

    messages.Clear();
    messages.QueueAnswers({MsgAnswer::Yes});
    EXPECT_TRUE(output->DownloadAll());
    // After Yes the closing request is 91@0 and the typed 5 becomes effective.
    EXPECT_EQ(RequestSummary().last(), QStringLiteral("91@0"));
    EXPECT_EQ(messages.Texts().last(), QStringLiteral("Info|Data write effective！"));
    EXPECT_EQ(EffectiveFloat(54), 5.0f);
}

TEST_F(CedarPages, AClosingCommandTheDeviceDoesNotAnswerFailsTheDownload)
{
    auto output = MakePage<CfgCedarOutputInfoDlg>();
    // DownloadConfirm is the output page's closing parameter; its names are empty in Chinese and a
    // single space in English.
    CConfigObjProcess& confirm = Param(*output, "DownloadConfirm");
    EXPECT_EQ(confirm.nameChinese, QString());
    EXPECT_EQ(confirm.nameEnglish, QStringLiteral(" "));
    struct Case {
        MsgAnswer answer;
        const char* message;
    };
    const Case cases[] = {
        {MsgAnswer::Yes, "Info|Not all data go into effect! Please re-download parameters and choose to go into effect"},
        {MsgAnswer::No, "Info|Fail to clear the downloaded data, please re-power after disconnect the communication！"},
    };
    for (const Case& c : cases) {
        // NoReply is set again in each round, so the closing command goes unanswered whichever
        // answer is queued.
        line->WithEngine([](DeviceEngine& engine) {
            QString error;
            return engine.SetFault(FaultSettings{Fault::NoReply, 0, 0}, &error);
        });
        messages.Clear();
        messages.QueueAnswers({c.answer});
        EXPECT_FALSE(confirm.Download(&manager));
        // Yes and No fail with different messages: one for data not made effective, one for data
        // that could not be discarded.
        EXPECT_EQ(messages.Texts().last(), QString::fromUtf8(c.message));
    }
}

TEST_F(CedarPages, WholeRunInUserModeMakesTheChangesEffective)
{
    // Start switches this test to the User release before any page is made; the pages then upload
    // from that device.
    Start(Family::Cedar, QStringLiteral("User"));
    auto devInfo = UploadedPage<CfgCedarDevInfoDlg>();
    auto input = UploadedPage<CfgCedarInputInfoDlg>();
    auto output = UploadedPage<CfgCedarOutputInfoDlg>();

    Enter(*devInfo, "DevID", QStringLiteral("123456"));
    Enter(*devInfo, "DatePickerDev", QStringLiteral("2025-1-2"));
    Choose(*input, "Graduation", QStringLiteral("Pt1000"));
    Enter(*input, "TemUpper", QStringLiteral("200"));
    Enter(*input, "TemLower", QStringLiteral("-50"));
    Enter(*output, "Damp", QStringLiteral("4"));
    Enter(*output, "OutputCurse", QStringLiteral("翻转"));
    for (CMyDlgST* page : std::initializer_list<CMyDlgST*>{devInfo.get(), input.get(), output.get()})
        ASSERT_TRUE(page->CheckAll());
    // One Yes answer is queued for the three page downloads.
    messages.QueueAnswers({MsgAnswer::Yes});
    for (CMyDlgST* page : std::initializer_list<CMyDlgST*>{devInfo.get(), input.get(), output.get()})
        ASSERT_TRUE(page->DownloadAll());

    // 123456 and the date 2025-1-2 as yyyymmdd 20250102 are committed; register 106 holds 1 for
    // the flipped output direction.
    EXPECT_EQ(Effective(14, 4), 123456u);
    EXPECT_EQ(Effective(10, 4), 20250102u);
    EXPECT_EQ(Effective(1, 3), 2u); // Pt1000
    EXPECT_EQ(EffectiveFloat(58), 200.0f);
    EXPECT_EQ(EffectiveFloat(62), -50.0f);
    EXPECT_EQ(EffectiveFloat(54), 4.0f);
    EXPECT_EQ(Effective(106, 1), 1u);
    // Nothing is left pending once the downloads end with the Yes commit.
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(messages.Texts().last(), QStringLiteral("Info|Data write effective！"));
    // The download leaves the write mark of OutHigh shown on the output page.
    EXPECT_TRUE(Param(*output, "OutHigh").markCtrl->isVisibleTo(output.get()));
}

TEST_F(CedarPages, RequestsCarryTheModelsFrameBytesOutsideTheFactory)
{
    // Factory framing starts requests with 0xAA and ends them with 0x55; User and Test both use
    // 165 and 90, that is 0xA5 and 0x5A.
    const std::pair<const char*, std::pair<uint8_t, uint8_t>> cases[] = {
        {"Factory", {0xAA, 0x55}}, {"User", {165, 90}}, {"Test", {165, 90}}};
    for (const auto& [release, framing] : cases) {
        Start(Family::Cedar, QString::fromUtf8(release));
        auto devInfo = MakePage<CfgCedarDevInfoDlg>();
        ASSERT_TRUE(devInfo->UploadAll()) << release;
        const QList<QByteArray> requests = Requests();
        ASSERT_FALSE(requests.isEmpty());
        for (const QByteArray& request : requests) {
            EXPECT_EQ(uint8_t(request.front()), framing.first) << release;
            EXPECT_EQ(uint8_t(request.back()), framing.second) << release;
        }
    }
}

TEST_F(CedarPages, ADeviceOfAnotherFramingDoesNotAnswer)
{
    // The two releases differ, so page and device frame requests differently: Requests() stays
    // empty and the manager reports a communication failure.
    Start(Family::Cedar, QStringLiteral("User"), QStringLiteral("Factory"));
    auto devInfo = MakePage<CfgCedarDevInfoDlg>();
    EXPECT_FALSE(Param(*devInfo, "DevType").Upload(&manager));
    EXPECT_TRUE(Requests().isEmpty());
    EXPECT_EQ(messages.Texts().last(), QStringLiteral("error|Communication failure"));
}
