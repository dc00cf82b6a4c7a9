/*
 * Checks the three Larch configuration pages (device information, input and output) against the
 * simulated Larch device that CedarPageFixture starts for a release mode. Pages are built with
 * MakePage and usually filled by UploadAll before values are entered with Enter or Choose.
 * CheckAll runs the limit checks and DownloadAll writes. The tests then compare request summaries,
 * bytes still pending and values already effective, and SetEffective seeds device registers before
 * an upload. Some tests change the shared graduation list or g_strLanguage, both of which the
 * pages read.
 */
#include "CedarPageFixture.h"

#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CedarGraduation.h"
#include "CfgLarchDevInfoDlg.h"
#include "CfgLarchInputInfoDlg.h"
#include "CfgLarchOutputInfoDlg.h"
#include "Language.h"

#include <QComboBox>
#include <QLabel>

namespace {

class LarchPages : public CedarPageFixture {
protected:
    // Every test starts on a Larch device; tests that need another release mode call Start again.
    void SetUp() override
    {
        CedarPageFixture::SetUp();
        Start(Family::Larch);
    }

    template <class Page>
    std::unique_ptr<Page> UploadedPage()
    {
        // The upload result goes through EXPECT, so a failed upload marks the test but still
        // returns the page.
        auto page = MakePage<Page>();
        EXPECT_TRUE(page->UploadAll());
        return page;
    }

    // The offset, upper and lower limits share the PV unit, so their unit labels show which unit
    // the page applied.
    static QStringList RangeUnits(CMyDlgST& page)
    {
        QStringList units;
        for (const char* key : {"TemOffset", "TemUpper", "TemLower"})
            units << Param(page, key).unitCtrl->text();
        return units;
    }
};

} // namespace

TEST_F(LarchPages, PagesFollowTheLarchLayout)
{
    auto devInfo = UploadedPage<CfgLarchDevInfoDlg>();
    auto input = UploadedPage<CfgLarchInputInfoDlg>();
    auto output = UploadedPage<CfgLarchOutputInfoDlg>();

    ExpectShown(*devInfo, {{"DevType", "热电阻型"}, {"DevID", "20001"}, {"DatePickerDev", "2024-3-7"}, {"DevSoftVer", "1.02"}});
    ExpectShown(*input, {{"Graduation", "Pt100"}, {"pvUnit", "℃"}, {"TemUpper", "100.00"}, {"SwitchCJC", "开启"},
                         {"RecrsFilterThreshold", "10"}});
    ExpectShown(*output, {{"Damp", "2.0"}, {"OutHigh", "20.500"}, {"OutLow", "3.800"}, {"OutBreak", "3.600"},
                          {"OutputGain", "1.00"}});
    // Device information holds exactly these four objects. The output page ends with the password
    // and its confirm entry, whose Chinese name is voidHide.
    QStringList keys;
    for (const CConfigObjProcess* object : std::as_const(devInfo->pageInfo.objects))
        keys << object->keyName;
    EXPECT_EQ(keys, (QStringList{"DevType", "DevID", "DatePickerDev", "DevSoftVer"})); // no hardware version
    keys.clear();
    for (const CConfigObjProcess* object : std::as_const(output->pageInfo.objects))
        keys << object->keyName;
    EXPECT_EQ(keys.mid(keys.size() - 2), (QStringList{"DownloadPassword", "DownloadConfirm"}));
    EXPECT_EQ(Param(*output, "DownloadConfirm").nameChinese, QStringLiteral("voidHide"));
    EXPECT_EQ(input->pageInfo.titleEnglish, QStringLiteral("Input"));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(LarchPages, ADateOutOfRangeFailsTheUpload)
{
    auto devInfo = MakePage<CfgLarchDevInfoDlg>();
    // A date value out of range in the four bytes at 12 makes UploadAll return false with "Wrong
    // date". DevSoftVer, which comes after the date, stays empty, so the upload stops there.
    SetEffective(12, 4, 19991231);
    EXPECT_FALSE(devInfo->UploadAll());
    EXPECT_EQ(messages.Texts(), QStringList{"error|Wrong date"});
    EXPECT_EQ(Param(*devInfo, "DevSoftVer").valueText, QString());
}

TEST_F(LarchPages, GraduationCodeIsSixteenBitsAndAllBitsSetIsNeverWritten)
{
    // A copy of group 2's first graduation gets code -1, all sixteen bits set, and the download
    // has to refuse it before sending any request.
    GraduationRecord refused = ConfigData().graduationCedar[2].entries.first();
    refused.strDisplay = QStringLiteral("Refused");
    refused.inputTypeCode = -1;
    ConfigData().graduationCedar[2].entries.append(refused);
    auto input = MakePage<CfgLarchInputInfoDlg>();
    CConfigObjProcess& graduation = Param(*input, "Graduation");

    graduation.valueText = QStringLiteral("0～1kΩ");
    ASSERT_TRUE(graduation.Download(&manager));
    // Code 0x0301 goes out as two byte writes (command 11): 0x03 to register 2 and 0x01 to
    // register 3. Both stay pending until they are made effective.
    EXPECT_EQ(RequestSummary(), (QStringList{"11@2", "11@3"}));
    EXPECT_EQ(Pending(), (std::map<uint16_t, uint8_t>{{2, 0x03}, {3, 0x01}}));

    ClearRequests();
    graduation.valueText = QStringLiteral("Refused");
    EXPECT_FALSE(graduation.Download(&manager));
    EXPECT_TRUE(Requests().isEmpty());

    // Reading registers 2 and 3 back selects the record of their code.
    graduation.valueText.clear();
    ASSERT_TRUE(graduation.Upload(&manager));
    EXPECT_EQ(graduation.valueText, QStringLiteral("0～1kΩ"));
    // The record selected is the one whose code is 0x0301.
    EXPECT_EQ(CurrentCedarGraduation().inputTypeCode, 0x0301);
}

// The unit list starts with all nine units and nothing selected. Each graduation narrows the list
// to its own family, selects the first unit of it and carries that unit to the three range labels.
TEST_F(LarchPages, ChosenSensorTypeDecidesThePvUnits)
{
    struct Case {
        const char* graduation;
        QStringList units;
        const char* shown;
    };
    const Case cases[] = {
        {"-100～100mV", {"mV", "V"}, "mV"},
        {"0～10kΩ", {"kΩ", "Ω", "MΩ"}, "kΩ"},
        {"K", {"℃", "℉", "K", "R"}, "℃"},
    };
    auto input = MakePage<CfgLarchInputInfoDlg>();
    EXPECT_EQ(Items(*input, "pvUnit"), (QStringList{"℃", "℉", "R", "K", "Ω", "kΩ", "MΩ", "mV", "V"}));
    EXPECT_EQ(Param(*input, "pvUnit").comboCtrl->currentIndex(), -1);
    for (const Case& c : cases) {
        Choose(*input, "Graduation", QString::fromUtf8(c.graduation));
        EXPECT_EQ(CurrentCedarGraduation().strDisplay, QString::fromUtf8(c.graduation));
        EXPECT_EQ(Items(*input, "pvUnit"), c.units) << c.graduation;
        EXPECT_EQ(Param(*input, "pvUnit").GetScreenText(), QString::fromUtf8(c.shown)) << c.graduation;
        EXPECT_EQ(RangeUnits(*input), QStringList(3, QString::fromUtf8(c.shown))) << c.graduation;
    }
    // A unit picked afterwards moves the range labels as well.
    Choose(*input, "pvUnit", QStringLiteral("℉"));
    EXPECT_EQ(RangeUnits(*input), QStringList(3, QStringLiteral("℉")));
}

TEST_F(LarchPages, PvUnitReadFromTheDeviceNarrowsTheList)
{
    struct Case {
        uint32_t code;
        const char* value;
        QStringList units;
        const char* labels;
    };
    const QStringList initial{"℃", "℉", "R", "K", "Ω", "kΩ", "MΩ", "mV", "V"};
    // Code 99 gives "Unknown" and leaves the list and the ℃ labels as they were; codes 162, 50 and
    // 33 pick the kΩ, V and ℉ families. Each case uses a fresh page.
    const Case cases[] = {
        {99, "Unknown", initial, "℃"},  // an unknown code leaves the list and the labels
        {162, "kΩ", {"kΩ", "Ω", "MΩ"}, "kΩ"},
        {50, "V", {"mV", "V"}, "V"},
        {33, "℉", {"℃", "℉", "R", "K"}, "℉"},
    };
    for (const Case& c : cases) {
        auto input = MakePage<CfgLarchInputInfoDlg>();
        SetEffective(125, 1, c.code);
        ASSERT_TRUE(input->UploadAll());
        // ScreenToValue takes the shown unit back into valueText before it is compared.
        Param(*input, "pvUnit").ScreenToValue();
        EXPECT_EQ(Param(*input, "pvUnit").valueText, QString::fromUtf8(c.value)) << c.code;
        EXPECT_EQ(Items(*input, "pvUnit"), c.units) << c.code;
        EXPECT_EQ(RangeUnits(*input), QStringList(3, QString::fromUtf8(c.labels))) << c.code;
    }
}

// One uploaded page with Pt100 chosen; each case sets unit, upper and lower afresh. Limits are
// converted to ℃ before Pt100's span and bounds are checked, so 1200 K (926.85 ℃) is out of range.
// An upper limit below the lower one gets its own message.
TEST_F(LarchPages, RangeIsCheckedInTheSensorTypesUnit)
{
    struct Case {
        const char* unit;
        const char* upper;
        const char* lower;
        const char* message;
    };
    const Case cases[] = {
        {"℃", "15", "0", ""},
        // 15 ℉ over 0 ℉ is a span of 8.3 ℃, below Pt100's 10 ℃.
        {"℉", "15", "0", "error|Pt100Min. range is10℃"},
        {"℉", "100", "0", ""},
        {"K", "1000", "300", ""},  // 726.85 ℃ and 26.85 ℃: within Pt100's range
        {"K", "1200", "300", "error|量程上限Out of range，Pt100"},
        {"℃", "50", "60", "error|Input upper limit of range shall not be less than input lower limit of range！"},
        {"℃", "100", "-300", "error|量程下限Out of range，Pt100"},
    };
    auto input = UploadedPage<CfgLarchInputInfoDlg>();
    Choose(*input, "Graduation", QStringLiteral("Pt100"));
    for (const Case& c : cases) {
        messages.Clear();
        Choose(*input, "pvUnit", QString::fromUtf8(c.unit));
        Enter(*input, "TemUpper", QString::fromUtf8(c.upper));
        Enter(*input, "TemLower", QString::fromUtf8(c.lower));
        // An empty message marks a case that has to pass.
        EXPECT_EQ(input->CheckAll(), *c.message == '\0') << c.unit << " " << c.upper;
        EXPECT_EQ(messages.Texts().join('\n'), QString::fromUtf8(c.message)) << c.unit << " " << c.upper;
    }
}

// Each page is built after the language is set, and an empty language gives the Chinese texts.
TEST_F(LarchPages, OutputLimitsAndTextsOfTheLarchFamily)
{
    struct Case {
        const char* language;
        const char* key;
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {"English", "OutLow", "3.4", "error|Output lower limit current shall within 3.5～16.000mA"},
        {"English", "OutMin", "2.9", "error|Lower limit alarm current shall within 3～16mA"},
        {"English", "OutShort", "2", "error|Short circuit alarm current shall within3～23.5mA"},
        {"English", "OutputGain", "5", "error|Output gain shall within 0.1～4"},
        {"", "OutputGain", "5", "error|输出增益应在0.1～4内"},
        {"", "Damp", "11", "error|阻尼系数应为在0～10之间"},
    };
    for (const Case& c : cases) {
        g_strLanguage = QString::fromUtf8(c.language);
        auto output = UploadedPage<CfgLarchOutputInfoDlg>();
        messages.Clear();
        Enter(*output, c.key, QString::fromUtf8(c.text));
        EXPECT_FALSE(output->CheckAll()) << c.key;
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8(c.message)}) << c.key;
    }
    g_strLanguage = QStringLiteral("English");
    auto output = UploadedPage<CfgLarchOutputInfoDlg>();
    messages.Clear();
    // The output high is set below the output low, and the pair is refused with the ordering
    // message.
    Enter(*output, "OutHigh", QStringLiteral("10"));
    Enter(*output, "OutLow", QStringLiteral("12"));
    EXPECT_FALSE(output->CheckAll());
    EXPECT_EQ(messages.Texts(), QStringList{"error|Input upper limit shall not be less than input upper limit！"});
}

TEST_F(LarchPages, FloatWriteFrameOnTheWire)
{
    // A fresh page without an upload, so the OutBreak write is the only request.
    auto output = MakePage<CfgLarchOutputInfoDlg>();
    CConfigObjProcess& breakAlarm = Param(*output, "OutBreak");
    breakAlarm.valueText = QStringLiteral("1.0");
    ASSERT_TRUE(breakAlarm.Download(&manager));
    // Command 31, address 52, the single-precision bits of 1.0, CRC low byte first, the
    // complements of bytes 1 to 9.
    EXPECT_EQ(Requests(), QList<QByteArray>{QByteArray::fromHex("aa1f00343f80000049f9e0ffcbc07fffffb60655")});
    // The four bytes of 1.0f land big-endian at 52 to 55 (0x3F800000) and wait as pending.
    EXPECT_EQ(Pending(), (std::map<uint16_t, uint8_t>{{52, 0x3F}, {53, 0x80}, {54, 0x00}, {55, 0x00}}));
}

// Start is run again for each release mode. Only User mode asks whether to make the data
// effective: the queued Yes answers it, and the effect is then reported. Factory and Test ask
// nothing, and every mode leaves nothing pending.
TEST_F(LarchPages, ClosingDependsOnTheReleaseMode)
{
    struct Case {
        const char* release;
        QStringList closing;   // the last requests of the output page's download
        bool asked;
    };
    const Case cases[] = {
        // The factory gives the device the model's frame bytes and makes them effective at
        // once; elsewhere the output gain's write is followed by the closing command alone.
        {"Factory", {"11@130", "11@131", "91@0", "91@0"}, false},
        {"Test", {"31@56", "91@0"}, false},
        {"User", {"31@56", "91@0"}, true},
    };
    for (const Case& c : cases) {
        Start(Family::Larch, QString::fromUtf8(c.release));
        auto output = UploadedPage<CfgLarchOutputInfoDlg>();
        ClearRequests();
        messages.Clear();
        messages.QueueAnswers({MsgAnswer::Yes});

        ASSERT_TRUE(output->DownloadAll()) << c.release;
        const QStringList summary = RequestSummary();
        EXPECT_EQ(summary.mid(summary.size() - c.closing.size()), c.closing) << c.release;
        const QStringList expectedMessages =
            c.asked ? QStringList{"Info|Please confirm the downloaded data, and choose whether data go into effect",
                                  "Info|Data write effective！"}
                    : QStringList{};
        EXPECT_EQ(messages.Texts(), expectedMessages) << c.release;
        EXPECT_TRUE(Pending().empty()) << c.release;
    }
}

TEST_F(LarchPages, FactoryDownloadWritesTheModelsFrameBytes)
{
    // Runs under the release mode that SetUp's Start uses.
    auto output = UploadedPage<CfgLarchOutputInfoDlg>();
    ASSERT_TRUE(output->DownloadAll());
    // After the download, 130 holds 195 and 131 holds 60.
    EXPECT_EQ(Effective(130, 1), 195u);
    EXPECT_EQ(Effective(131, 1), 60u);
}

TEST_F(LarchPages, WholeRunInUserModeMakesTheChangesEffective)
{
    // User mode, so the output page's download asks its question and the queued Yes makes
    // everything effective.
    Start(Family::Larch, QStringLiteral("User"));
    auto devInfo = UploadedPage<CfgLarchDevInfoDlg>();
    auto input = UploadedPage<CfgLarchInputInfoDlg>();
    auto output = UploadedPage<CfgLarchOutputInfoDlg>();

    Enter(*devInfo, "DevID", QStringLiteral("4000000000"));
    Choose(*input, "Graduation", QStringLiteral("-100～100mV"));
    Enter(*input, "TemUpper", QStringLiteral("80"));
    Enter(*input, "TemLower", QStringLiteral("-20"));
    Enter(*output, "OutLow", QStringLiteral("4"));
    Enter(*output, "OutputGain", QStringLiteral("1.5"));
    for (CMyDlgST* page : std::initializer_list<CMyDlgST*>{devInfo.get(), input.get(), output.get()})
        ASSERT_TRUE(page->CheckAll());
    messages.QueueAnswers({MsgAnswer::Yes});
    for (CMyDlgST* page : std::initializer_list<CMyDlgST*>{devInfo.get(), input.get(), output.get()})
        ASSERT_TRUE(page->DownloadAll());

    // 4000000000 is too large for a signed 32-bit integer but fits the four bytes at 16.
    EXPECT_EQ(Effective(16, 4), 4000000000u);
    EXPECT_EQ(Effective(2, 2), 513u); // millivolt category 2, index 1
    EXPECT_EQ(Effective(125, 1), 49u); // mV
    // The floats sit at 76, 80, 104 and 56 for upper, lower, output low and gain.
    EXPECT_EQ(EffectiveFloat(76), 80.0f);
    EXPECT_EQ(EffectiveFloat(80), -20.0f);
    EXPECT_EQ(EffectiveFloat(104), 4.0f);
    EXPECT_EQ(EffectiveFloat(56), 1.5f);
    // Register 130 still holds 0xAA, because User mode sends no write to 130.
    EXPECT_EQ(Effective(130, 1), 0xAAu);
    EXPECT_TRUE(Pending().empty());
    // Every request of the run starts with byte 195 and ends with byte 60.
    for (const QByteArray& request : Requests()) {
        EXPECT_EQ(uint8_t(request.front()), 195);
        EXPECT_EQ(uint8_t(request.back()), 60);
    }
}
