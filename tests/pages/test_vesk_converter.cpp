// The Vesk signal converter's pages against the simulated converter: the pause before
// every transaction but the date read and the closing command, the input types of the
// VeskVMA graduation group, the limits checked against the input type, the output types.
#include "VeskPageFixture.h"

#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "CfgVeskVMADevInfoDlg.h"
#include "CfgVeskVMAInputInfoDlg.h"
#include "Language.h"
#include "VeskGraduation.h"

#include <QComboBox>

namespace {

// Every test starts the simulated converter before it makes pages, so each page is built for the
// converter's model.
class VeskConverterPages : public VeskPageFixture {
protected:
    void SetUp() override
    {
        VeskPageFixture::SetUp();
        StartDevice(Device::Converter);
    }

    // Clears the recorded messages, chooses the type, types both limits and runs the page check.
    // The check's own result is dropped, so callers judge the outcome by the returned messages
    // alone.
    QStringList Check(CfgVeskVMAInputInfoDlg& input, const char* type, const char* upper, const char* lower)
    {
        messages.Clear();
        Choose(input, "InputType", QString::fromUtf8(type));
        Enter(input, "InputUpper", QString::fromUtf8(upper));
        Enter(input, "InputLower", QString::fromUtf8(lower));
        input.CheckAll();
        return messages.Texts();
    }
};

} // namespace

TEST_F(VeskConverterPages, UploadAndDownloadWithTheirPausesAndTheClosingCommandLast)
{
    auto devInfo = MakePage<CfgVeskVMADevInfoDlg>();
    auto input = MakePage<CfgVeskVMAInputInfoDlg>();
    EXPECT_EQ(Items(*input, "InputType"), (QStringList{"0-10V", "0-5V", "1-5V", "0-20mA", "4-20mA"}));
    // The output list writes a space before its units, unlike the input types.
    EXPECT_EQ(Items(*input, "OutputType"), (QStringList{"4-20 mA", "0-10 V", "0-20 mA"}));
    // Before any upload or choice, the current graduation has an empty display text.
    EXPECT_EQ(CurrentVeskGraduation().strDisplay, QString()) << "the first item is no choice";

    ASSERT_TRUE(devInfo->UploadAll());
    ASSERT_TRUE(input->UploadAll());
    ExpectShown(*devInfo, {{"FirmVer", "1.20"}});
    EXPECT_EQ(Param(*devInfo, "DatePickerFirmDate").valueText, QStringLiteral("2024-6-3"));
    ExpectShown(*input, {{"InputType", "4-20mA"}, {"InputUpper", "20.0"}, {"InputLower", "4.0"}, {"OutputType", "0-10 V"}});
    // Uploading the input page also sets the current graduation to the type it read.
    EXPECT_EQ(CurrentVeskGraduation().strDisplay, QStringLiteral("4-20mA"));
    SavePicture(*devInfo, "vesk-converter-devinfo.png");
    SavePicture(*input, "vesk-converter-input.png");

    Enter(*input, "InputUpper", QStringLiteral("12.5"));
    Choose(*input, "OutputType", QStringLiteral("0-20 mA"));
    ASSERT_TRUE(input->CheckAll());
    ASSERT_TRUE(input->DownloadAll());
    // After the two information reads and four input reads come the writes. "6@22:125" is the
    // upper limit 12.5 in tenths, "6@21:40" the lower 4.0, "6@20:5" the type 4-20mA and "6@23:16"
    // the output 0-20 mA. The closing command "6@512:3" is at index 10.
    const QStringList received = Received();
    EXPECT_EQ(received, (QStringList{"4@1026:1", "4@1027:3", "3@20:1", "3@22:1", "3@21:1", "3@23:1", "6@20:5",
                                     "6@22:125", "6@21:40", "6@23:16", "6@512:3"}));
    EXPECT_EQ(ClosingsAt(), std::vector<std::size_t>{10});
    // Every transaction other than index 1 and the closing at index 10 waits 300 ms, so nine
    // pauses are expected, at indices 0 and 2 through 9.
    QList<Pause> expected;
    for (qsizetype i = 0; i < received.size(); ++i) {
        if (i != 1 && i != 10)  // the date read and the closing command
            expected.append({300, i});
    }
    EXPECT_EQ(pauses, expected);
    // Reading back shows that the written words decode to what was entered.
    ASSERT_TRUE(input->UploadAll());
    ExpectShown(*input, {{"InputUpper", "12.5"}, {"OutputType", "0-20 mA"}});
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
}

TEST_F(VeskConverterPages, CodesWithoutAnEntryShowAsUnknownAndAreNotWritten)
{
    auto input = MakePage<CfgVeskVMAInputInfoDlg>();
    // A known type is set first so that the test can see an unknown code does not replace it.
    CurrentVeskGraduation() = *VeskInputTypes().Named(QStringLiteral("0-5V"));
    // 77 in register 20 and 7 in register 23 are codes that none of the input or output list
    // entries has.
    SetWord(20, 77);
    SetWord(23, 7);
    ASSERT_TRUE(input->UploadAll());
    // The English unknown text in valueText is spelled as the pages produce it, while the combo
    // placeholder reads Unknown.
    EXPECT_EQ(Param(*input, "InputType").valueText, QStringLiteral("Unkown"));
    EXPECT_EQ(Param(*input, "OutputType").valueText, QStringLiteral("Unkown"));
    EXPECT_EQ(Param(*input, "InputType").comboCtrl->placeholderText(), QStringLiteral("Unknown"));
    EXPECT_EQ(CurrentVeskGraduation().strDisplay, QStringLiteral("0-5V")) << "unchanged";
    g_strLanguage = QStringLiteral("Chinese");
    ASSERT_TRUE(input->UploadAll());
    EXPECT_EQ(Param(*input, "OutputType").valueText, QStringLiteral("未知"));

    const qsizetype before = Received().size();
    // The check refuses the unknown codes with a single message and writes nothing.
    EXPECT_FALSE(input->CheckAll());
    EXPECT_EQ(messages.Texts().size(), 1);
    EXPECT_EQ(Received().size(), before);

    // A type that is not listed, or listed as one never to be written, fails the download
    // without a message of its own.
    GraduationGroup& group = ConfigData().graduationVeskVMA.first();
    // The first entry of the group is given code 0xFFFF; the loop then tries 0-10V and 5-25mA,
    // which no entry lists.
    group.entries.first().inputTypeCode = 0xFFFF;
    messages.Clear();
    for (const char* text : {"0-10V", "5-25mA"}) {
        CConfigObjProcess& type = Param(*input, "InputType");
        type.valueText = QString::fromUtf8(text);
        // Download is called directly on the parameter, without CheckAll, and returns false.
        EXPECT_FALSE(type.Download(&manager)) << text;
    }
    EXPECT_EQ(Received().size(), before);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(VeskConverterPages, LimitsAreCheckedAgainstTheInputTypeToBeDownloaded)
{
    auto input = MakePage<CfgVeskVMAInputInfoDlg>();
    struct Case {
        const char* type;
        const char* upper;
        const char* lower;
        const char* message;  // empty: the page passes
    };
    // The minimum span depends on the type, 1V for 0-10V and 2mA for 4-20mA. The range messages
    // join a field name from the pages with the English text as the pages produce them.
    const Case cases[] = {
        {"0-10V", "10", "0", ""},
        {"0-10V", "5", "4", ""},  // a span of exactly the minimum
        {"0-10V", "10.5", "0", "Error|输入上限Out of range!Expected range0-10V"},
        {"0-10V", "10", "-0.1", "Error|输入下限Out of range!Expected range0-10V"},
        {"0-10V", "4", "5", "Error|Input upper shall not be less than input lower!"},
        {"0-10V", "5", "5", "Error|0-10VMin range is1V"},
        {"4-20mA", "20", "4", ""},
        {"4-20mA", "3", "4", "Error|输入上限Out of range!Expected range4-20mA"},
        {"4-20mA", "6", "5", "Error|4-20mAMin range is2mA"},
    };
    for (const Case& c : cases) {
        const QString message = QString::fromUtf8(c.message);
        EXPECT_EQ(Check(*input, c.type, c.upper, c.lower), message.isEmpty() ? QStringList() : QStringList{message})
            << c.type << " " << c.upper << "/" << c.lower;
    }
    // Check leaves the current graduation at the type it chose last.
    EXPECT_EQ(CurrentVeskGraduation().strDisplay, QStringLiteral("4-20mA")) << "the type chosen last";

    // The limits of a type set by a parameter file are those of that type, not of the one
    // chosen or read before.
    CConfigObjProcess& type = Param(*input, "InputType");
    // Setting valueText and pushing it to the screen stands for a parameter file. Under the 4-20mA
    // limits chosen before, the lower value 0 would be out of range, so a pass shows that the
    // 0-10V limits were used.
    type.valueText = QStringLiteral("0-10V");
    type.ValueToScreen();
    Enter(*input, "InputUpper", QStringLiteral("10"));
    Enter(*input, "InputLower", QStringLiteral("0"));
    messages.Clear();
    EXPECT_TRUE(input->CheckAll()) << messages.Texts().join(u'\n').toStdString();

    // With the language set to Chinese, the same checks give their texts in that language.
    g_strLanguage = QStringLiteral("Chinese");
    EXPECT_EQ(Check(*input, "4-20mA", "6", "5"), QStringList{"Error|4-20mA的最小量程为2mA"});
    EXPECT_EQ(Check(*input, "4-20mA", "4", "5"), QStringList{"Error|输入量程上限不得低于输入量程下限！"});
    EXPECT_EQ(Check(*input, "4-20mA", "21", "5"), QStringList{"Error|输入上限超限，期望范围4-20mA"});
}

TEST_F(VeskConverterPages, ADateThatIsNoneFailsTheUpload)
{
    auto devInfo = MakePage<CfgVeskVMADevInfoDlg>();
    EXPECT_EQ(Param(*devInfo, "DatePickerFirmDate").nameEnglish, QStringLiteral("Firmware Date"));
    // 0x403 is 1027, the first of the three words the date read takes from 1027; the value 1999
    // there makes the page reject the date.
    SetWord(0x403, 1999);
    EXPECT_FALSE(devInfo->UploadAll());
    EXPECT_EQ(messages.Texts(), QStringList{"error|Date Error"});
}
