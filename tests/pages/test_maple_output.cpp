/*
 * Exercises the output page, which holds damping plus output and alarm currents written as
 * thousandths of a milliampere, and a confirm parameter whose upload or download sends one closing
 * command. Which fields exist and which limits apply depend on the model: loop-powered MPL-T11L
 * has no short-circuit alarm and a 3.6 mA floor on its lower currents. Tests build a page per
 * model, type values, then check CheckAll's refusals and messages, the words DownloadAll writes
 * and how many closing commands were sent.
 */
#include "ConfigMapleOutputDlg.h"
#include "MaplePageFixture.h"

#include "CConfigObjProcess.h"
#include "Language.h"

#include <QLineEdit>

namespace {

class MapleOutput : public MaplePageFixture {
protected:
    // Values every check accepts, for loop-powered models too.
    static void TypeValidOutputs(ConfigMapleOutputDlg& page)
    {
        // Every value here passes every check on every model, so a test can change one field and
        // see only that field's message.
        const std::pair<const char*, const char*> values[] = {
            {"Damp", "1"},     {"OutHigh", "20.5"}, {"OutLow", "3.8"},   {"OutMax", "21"},
            {"OutMin", "3.6"}, {"OutBreak", "21"},  {"OutShort", "3.6"},
        };
        for (const auto& [key, value] : values) {
            // Keys come from the model, so fields a page lacks, such as OutShort on MPL-T11L, are
            // skipped.
            if (Keys(page).contains(QLatin1String(key)))
                Type(page, QString::fromLatin1(key), QString::fromLatin1(value));
        }
    }
};

} // namespace

TEST_F(MapleOutput, UploadShowsTheCurrentsAndEndsWithTheClosingCommand)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigMapleOutputDlg page(&manager);
    Attach(page);
    EXPECT_EQ(Keys(page),
              (QStringList{"Damp", "OutHigh", "OutLow", "OutMax", "OutMin", "OutBreak", "OutShort", "DownloadConfirm"}));
    QStringList captions;
    for (const CConfigObjProcess* object : std::as_const(page.pageInfo.objects))
        captions << object->nameEnglish;
    // Captions keep their padding spaces, and the confirm parameter's caption is a single space.
    EXPECT_EQ(captions, (QStringList{"Damping", "Output   Upper", "Output   Lower", "Upper     Alarm", "Lower     Alarm",
                                     "Break      Alarm", "Short      Alarm", " "}));

    ASSERT_TRUE(page.UploadAll());
    QStringList shown;
    for (const CConfigObjProcess* object : std::as_const(page.pageInfo.objects)) {
        if (object->editCtrl)
            shown << object->editCtrl->text();
    }
    // Currents show three decimals; damping shows its setting, not its code.
    EXPECT_EQ(shown, (QStringList{"1", "20.500", "3.800", "21.000", "3.600", "21.000", "3.600"}));
    // One closing command after a single UploadAll.
    EXPECT_EQ(ClosingCommands(), 1);
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(MapleOutput, DownloadWritesThousandthsAndEndsWithTheClosingCommand)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigMapleOutputDlg page(&manager);
    Attach(page);
    TypeValidOutputs(page);
    Type(page, QStringLiteral("OutHigh"), QStringLiteral("20.005"));
    // 1.005 × 1000 lands just below 1005 in binary, yet 1005 is written.
    Type(page, QStringLiteral("OutShort"), QStringLiteral("1.005"));

    ASSERT_TRUE(page.CheckAll());
    ASSERT_TRUE(page.DownloadAll());
    EXPECT_EQ(Cell(MapleFamily::kOutputUpper), 20005);
    EXPECT_EQ(Cell(MapleFamily::kOutputLower), 3800);
    EXPECT_EQ(Cell(MapleFamily::kUpperAlarm), 21000);
    EXPECT_EQ(Cell(MapleFamily::kLowerAlarm), 3600);
    EXPECT_EQ(Cell(MapleFamily::kBreakAlarm), 21000);
    EXPECT_EQ(Cell(MapleFamily::kShortAlarm), 1005);
    EXPECT_EQ(ClosingCommands(), 1);
}

TEST_F(MapleOutput, DampingSettingsAsDeviceCodes)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigMapleOutputDlg page(&manager);
    Attach(page);
    TypeValidOutputs(page);
    // The damping code goes into both bytes: setting 9 is code 14 (0x0E0E), 10 is 16, 0 is 2 and 7
    // is 10.
    const std::pair<const char*, uint16_t> cases[] = {{"9", 0x0E0E}, {"10", 0x1010}, {"0", 0x0202}, {"7", 0x0A0A}};
    for (const auto& [setting, word] : cases) {
        Type(page, QStringLiteral("Damp"), QString::fromLatin1(setting));
        ASSERT_TRUE(page.CheckAll()) << setting;
        ASSERT_TRUE(page.DownloadAll()) << setting;
        EXPECT_EQ(Cell(MapleFamily::kDamping), word) << setting;
    }
}

TEST_F(MapleOutput, DampingUploadTakesTheByteOfTheDevicesProcessor)
{
    // The two bytes differ, so the shown setting reveals which byte a model reads.
    SetCell(MapleFamily::kDamping, 0x0E03);
    // MPL-R11 takes the low byte 3 (setting 1); MPL-R12A takes the high byte 0x0E = 14 (setting
    // 9).
    const std::pair<const char*, const char*> cases[] = {{"MPL-R11", "1"}, {"MPL-R12A", "9"}};
    for (const auto& [model, shown] : cases) {
        UseModel(QString::fromLatin1(model));
        ConfigMapleOutputDlg page(&manager);
        Attach(page);
        ASSERT_TRUE(page.UploadAll()) << model;
        EXPECT_EQ(Param(page, "Damp").valueText, QString::fromLatin1(shown)) << model;
    }
}

TEST_F(MapleOutput, AnEmptyOrForeignDampingIsRefusedBeforeAnyWrite)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigMapleOutputDlg page(&manager);
    Attach(page);
    TypeValidOutputs(page);
    Type(page, QStringLiteral("Damp"), QString());
    EXPECT_FALSE(page.CheckAll());
    Type(page, QStringLiteral("Damp"), QStringLiteral("11"));
    EXPECT_FALSE(page.CheckAll());
    g_strLanguage = QStringLiteral("Chinese");
    EXPECT_FALSE(page.CheckAll());
    // Messages are not cleared, so the empty, the English out-of-range and the Chinese
    // out-of-range refusals appear in that order.
    EXPECT_EQ(messages.Texts(), (QStringList{"Error|DampingCan Not Be Null！",
                                             "error|Damping coefficient shall be integer between 0～10",
                                             "error|阻尼系数应为在0～10之间的整数"}));
    // The cell keeps its starting value and no closing command is sent, so a refused check writes
    // nothing.
    EXPECT_EQ(Cell(MapleFamily::kDamping), 0x0303);
    EXPECT_EQ(ClosingCommands(), 0);
}

TEST_F(MapleOutput, CurrentLimitsDependOnLoopPower)
{
    // MPL-T11L raises the lower bound of OutLow, OutMin and OutBreak to 3.6 where MPL-R11 allows
    // 0.
    const struct {
        const char* model;
        const char* language;
        const char* key;
        const char* value;
        const char* message;  // empty: accepted
    } cases[] = {
        {"MPL-R11", "English", "OutLow", "3.0", ""},
        {"MPL-T11L", "English", "OutLow", "3.0", "Error|Output lower limit current shall within 3.6～15.000mA"},
        {"MPL-T11L", "Chinese", "OutLow", "3.0", "Error|输出下限电流应在3.6～15.000mA内"},
        {"MPL-T11L", "English", "OutLow", "3.6", ""},
        {"MPL-R11", "English", "OutLow", "15.1", "Error|Output lower limit current shall within 0～15.000mA"},
        {"MPL-R11", "English", "OutHigh", "23.6", "Error|Output upper limit current shall within 5～23.500mA"},
        {"MPL-R11", "English", "OutHigh", "23.5", ""},
        {"MPL-R11", "English", "OutMax", "7.9", "Error|Upper limit alarm current shall between 8～23.500mA"},
        {"MPL-R11", "English", "OutMin", "16.5", "Error|Upper limit alarm current shall between 0～16.000mA"},
        {"MPL-T11L", "English", "OutMin", "3.5", "Error|Upper limit alarm current shall between 3.6～16.000mA"},
        {"MPL-T11L", "Chinese", "OutBreak", "3.5", "Error|断线报警电流应在3.6～23.5000mA内"},
        {"MPL-R11", "English", "OutBreak", "0", ""},
        {"MPL-R11", "English", "OutShort", "24", "Error|Short circuit alarm current shall between 0～23.5000mA"},
        {"MPL-R11", "Chinese", "OutShort", "-0.1", "Error|短路报警电流应在0～23.5000mA内"},
        {"MPL-R11", "English", "OutHigh", "", "Error|Output   UpperCan Not Be Null！"},
    };
    for (const auto& c : cases) {
        UseModel(QString::fromLatin1(c.model));
        g_strLanguage = QString::fromLatin1(c.language);
        messages.Clear();
        ConfigMapleOutputDlg page(&manager);
        TypeValidOutputs(page);
        Type(page, QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        const QString message = QString::fromUtf8(c.message);
        // An empty message means the value must pass silently; otherwise exactly that one message
        // is expected.
        EXPECT_EQ(page.CheckAll(), message.isEmpty()) << c.model << " " << c.key << " " << c.value;
        EXPECT_EQ(messages.Texts(), message.isEmpty() ? QStringList() : QStringList{message})
            << c.model << " " << c.key << " " << c.value;
    }
}

TEST_F(MapleOutput, UpperCurrentsMustExceedTheLowerOnesByAHundredthOfAMilliampere)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigMapleOutputDlg page(&manager);
    Attach(page);
    const struct {
        const char* language;
        const char* key;
        const char* value;
        const char* lowerKey;
        const char* lowerValue;
        const char* message;
    } cases[] = {
        {"English", "OutHigh", "5.005", "OutLow", "5", "Error|Input upper limit shall not be less than input lower limit!"},
        {"Chinese", "OutHigh", "5.005", "OutLow", "5", "Error|输出上限不得低于输出下限！"},
        {"Chinese", "OutMax", "8", "OutMin", "8", "Error|上限告警不得低于下限告警！"},
        {"English", "OutHigh", "5.01", "OutLow", "5", ""},
    };
    for (const auto& c : cases) {
        messages.Clear();
        g_strLanguage = QString::fromLatin1(c.language);
        // The page is shared across cases, so values are retyped each round to drop the previous
        // case's.
        TypeValidOutputs(page);
        Type(page, QString::fromLatin1(c.key), QString::fromLatin1(c.value));
        Type(page, QString::fromLatin1(c.lowerKey), QString::fromLatin1(c.lowerValue));
        const QString message = QString::fromUtf8(c.message);
        // 5.005 over 5 is refused and 5.01 passes, so an upper current must exceed its lower one
        // by a hundredth; equal alarms are refused too.
        EXPECT_EQ(page.CheckAll(), message.isEmpty()) << c.message;
        EXPECT_EQ(messages.Texts(), message.isEmpty() ? QStringList() : QStringList{message});
    }
}

TEST_F(MapleOutput, ALoopPoweredModelHasNoShortCircuitAlarm)
{
    UseModel(QStringLiteral("MPL-T11L"));
    ConfigMapleOutputDlg page(&manager);
    Attach(page);
    EXPECT_FALSE(Keys(page).contains(QStringLiteral("OutShort")));
    TypeValidOutputs(page);
    ASSERT_TRUE(page.CheckAll());
    ASSERT_TRUE(page.DownloadAll());
    ASSERT_TRUE(page.UploadAll());
    // The page has no OutShort field, yet the short-alarm cell reads 3600 after the download and
    // upload.
    EXPECT_EQ(Cell(MapleFamily::kShortAlarm), 3600);
    // One closing command for the download and one for the upload.
    EXPECT_EQ(ClosingCommands(), 2);
}

TEST_F(MapleOutput, AnAducm361GetsItsChannelLayoutInTheFactoryAndHasItComparedByUsers)
{
    const struct {
        const char* model;
        const char* release;
        uint16_t deviceLayout;
        bool download;
        uint16_t layoutAfterwards;
        QStringList messages;
    } cases[] = {
        {"MPL-R12A", "Factory", 11, true, 12, {}},
        {"MPL-R11", "Factory", 11, true, 11, {}},    // the C8051F350 keeps its layout itself
        {"MPL-R12A", "User", 11, true, 11, {}},
        {"MPL-R12A", "User", 11, false, 11, {"Error|CH Type Error!"}},
        {"MPL-R12A", "User", 12, false, 12, {}},
        {"MPL-R12A", "Test", 11, false, 11, {}},
    };
    for (const auto& c : cases) {
        UseModel(QString::fromLatin1(c.model));
        // g_strRelease is global and picks the Factory, User or Test behaviour of the confirm
        // parameter.
        g_strRelease = QString::fromLatin1(c.release);
        // A Factory download on MPL-R12A turns layout 11 into 12; every other case leaves the cell
        // as set here.
        SetCell(MapleFamily::kChannelLayoutAddress, c.deviceLayout);
        messages.Clear();
        const int closed = ClosingCommands();
        ConfigMapleOutputDlg page(&manager);
        Attach(page);
        TypeValidOutputs(page);
        CConfigObjProcess& confirm = Param(page, "DownloadConfirm");
        // A model with another layout is still configured: the technician has been told.
        EXPECT_TRUE(c.download ? confirm.Download(&manager) : confirm.Upload(&manager)) << c.model << " " << c.release;
        EXPECT_EQ(Cell(MapleFamily::kChannelLayoutAddress), c.layoutAfterwards) << c.model << " " << c.release;
        // Only a User upload on MPL-R12A that finds 11 reports "CH Type Error!", and it still
        // returns true; the Test release neither writes nor warns.
        EXPECT_EQ(messages.Texts(), c.messages) << c.model << " " << c.release;
        // Each confirm call, whichever branch it takes, sends exactly one closing command.
        EXPECT_EQ(ClosingCommands(), closed + 1);
    }
}
