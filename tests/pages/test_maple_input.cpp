/*
 * Exercises the input page, which holds a sensor type, an offset and one or two channel ranges and
 * moves them between the screen and device cells. The sensor code sits in the low byte of the
 * year-and-graduation cell, and the chosen graduation decides how range words are scaled, which
 * units are shown and which limits the checks apply. Each test sets cells, builds a page for a
 * model, attaches it, then drives UploadAll, CheckAll and DownloadAll and compares cells, screen
 * text and messages.
 */
#include "ConfigMapleCodes.h"
#include "ConfigMapleInputDlg.h"
#include "MaplePageFixture.h"

#include "CColorButton.h"
#include "CConfigObjProcess.h"
#include "Language.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTreeWidgetItem>

namespace {

// Helpers are static so each test passes in the page it built.
class MapleInput : public MaplePageFixture {
protected:
    // Picks a sensor type in the combo box as the user does.
    static void Choose(ConfigMapleInputDlg& page, const QString& sensor)
    {
        QComboBox* combo = Param(page, QStringLiteral("Graduation")).comboCtrl;
        const int index = combo->findText(sensor);
        ASSERT_GE(index, 0) << sensor.toStdString();
        combo->setCurrentIndex(index);
        // setCurrentIndex alone does not emit activated, which Qt sends only for a user's choice,
        // so the test emits it to reach the page's handler.
        emit combo->activated(index);
    }

    static QStringList UnitTexts(ConfigMapleInputDlg& page)
    {
        QStringList units;
        for (const CConfigObjProcess* object : std::as_const(page.pageInfo.objects)) {
            // Only objects with a unit label count: a one-channel page gives three texts and the
            // two-channel MPL-U22 gives five.
            if (object->unitCtrl)
                units << object->unitCtrl->text();
        }
        return units;
    }
};

} // namespace

TEST_F(MapleInput, UploadReadsTheSensorTypeFirstAndScalesTheRangesWithIt)
{
    // The words trace the scaling: 400 - 300 = 100 for Pt100, 5000 / 1000 = 5.000 for the
    // potentiometer, 25000 / 100 - 150 = 100.00 for millivolts.
    const struct {
        const char* model;
        uint16_t code;
        uint16_t upper;
        uint16_t lower;
        const char* sensor;
        const char* upperText;
        const char* lowerText;
        const char* unit;
    } cases[] = {
        {"MPL-R11", 1, 400, 300, "Pt100", "100", "0", "℃"},
        {"MPL-P11", 67, 5000, 50, "0～10kΩ", "5.000", "0.050", "kΩ"},
        {"MPL-M11", 136, 25000, 15000, "-100～500mV", "100.00", "0.00", "mV"},
    };
    for (const auto& c : cases) {
        UseModel(QString::fromLatin1(c.model));
        // High byte 24 is the year, low byte the sensor code; the code must be read before the
        // ranges because their scaling depends on it.
        SetCell(MapleFamily::kYearAndGraduation, 24 << 8 | c.code);
        SetCell(MapleFamily::kUpperCH1, c.upper);
        SetCell(MapleFamily::kLowerCH1, c.lower);
        ConfigMapleInputDlg page(&manager);
        Attach(page);

        ASSERT_TRUE(page.UploadAll()) << c.model;
        EXPECT_EQ(Param(page, "Graduation").comboCtrl->currentText(), QString::fromUtf8(c.sensor)) << c.model;
        EXPECT_EQ(CurrentGraduation().inputTypeCode, c.code) << c.model;
        EXPECT_EQ(Param(page, "TemUpperCH1").editCtrl->text(), QString::fromUtf8(c.upperText)) << c.model;
        EXPECT_EQ(Param(page, "TemLowerCH1").editCtrl->text(), QString::fromUtf8(c.lowerText)) << c.model;
        EXPECT_EQ(UnitTexts(page), QStringList(3, QString::fromUtf8(c.unit))) << c.model;
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}

TEST_F(MapleInput, AnUnknownSensorCodeShowsUnknownAndLeavesTheGraduationAlone)
{
    UseModel(QStringLiteral("MPL-R11"));
    // 64 is not a listed sensor code, so the upload shows "Unknown", clears the combo and leaves
    // the current graduation empty.
    SetCell(MapleFamily::kYearAndGraduation, 24 << 8 | 64);
    ConfigMapleInputDlg page(&manager);
    Attach(page);
    // A stale value text, which the upload must replace rather than keep.
    Param(page, "Graduation").valueText = QStringLiteral("Pt1000");  // what an earlier upload showed

    ASSERT_TRUE(page.UploadAll());
    EXPECT_EQ(Param(page, "Graduation").valueText, QStringLiteral("Unknown"));
    EXPECT_EQ(Param(page, "Graduation").comboCtrl->currentIndex(), -1);
    EXPECT_EQ(Param(page, "Graduation").GetScreenText(), QString());
    EXPECT_TRUE(CurrentGraduation().strDisplay.isEmpty());
    // Without a graduation the ranges use the whole-unit scaling.
    EXPECT_EQ(Param(page, "TemUpperCH1").valueText, QStringLiteral("100"));

    // The device's sensor type is not overwritten with the code of no sensor type.
    EXPECT_FALSE(page.CheckAll());
    // CheckAll refuses, so no download can write a code that stands for no sensor type.
    EXPECT_EQ(messages.Texts(), QStringList{"Error|Sensor Type: the device's value is not one this program knows; "
                                            "choose a value before downloading"});
}

TEST_F(MapleInput, DownloadScalesWithTheChosenSensorTypeAndKeepsTheYear)
{
    // "5" for the potentiometer still writes 5 × 1000 = 5000, and Pt100's -200 writes -200 + 300 =
    // 100.
    const struct {
        const char* model;
        const char* sensor;
        const char* upper;
        const char* lower;
        uint16_t upperWord;
        uint16_t lowerWord;
        uint16_t code;
    } cases[] = {
        {"MPL-M11", "-100～500mV", "100.00", "0", 25000, 15000, 136},
        {"MPL-P11", "0～10kΩ", "5", "0.050", 5000, 50, 67},
        {"MPL-R11", "Pt100", "100", "-200", 400, 100, 1},
    };
    for (const auto& c : cases) {
        UseModel(QString::fromLatin1(c.model));
        ConfigMapleInputDlg page(&manager);
        Attach(page);
        Choose(page, QString::fromUtf8(c.sensor));
        Type(page, QStringLiteral("TemOffset"), QStringLiteral("2.5"));
        Type(page, QStringLiteral("TemUpperCH1"), QString::fromLatin1(c.upper));
        Type(page, QStringLiteral("TemLowerCH1"), QString::fromLatin1(c.lower));

        ASSERT_TRUE(page.CheckAll()) << c.model << messages.Texts().join(QLatin1Char('\n')).toStdString();
        ASSERT_TRUE(page.DownloadAll()) << c.model;
        EXPECT_EQ(Cell(MapleFamily::kUpperCH1), c.upperWord) << c.model;
        EXPECT_EQ(Cell(MapleFamily::kLowerCH1), c.lowerWord) << c.model;
        // The download rewrites only the low byte, keeping the year 24 in the high byte.
        EXPECT_EQ(Cell(MapleFamily::kYearAndGraduation), 24 << 8 | c.code) << c.model;
        // An offset of 2.5 is stored as (2.5 + 10) × 256 = 3200 whatever the sensor type.
        EXPECT_EQ(Cell(MapleFamily::kOffset), 3200) << c.model;
    }
    // The device holds 256ths of a unit; the upload shows whole units.
    ConfigMapleInputDlg page(&manager);
    Attach(page);
    ASSERT_TRUE(page.UploadAll());
    // Reading 3200 back shows 2.00, not 2.50: the fraction of the 256ths is dropped.
    EXPECT_EQ(Param(page, "TemOffset").editCtrl->text(), QStringLiteral("2.00"));
}

TEST_F(MapleInput, AnUnlistedSensorTextWritesTheUnknownCode)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigMapleInputDlg page(&manager);
    Attach(page);
    // A text not in the list, set straight into the value without going through the combo.
    Param(page, "Graduation").valueText = QStringLiteral("Pt500");
    ASSERT_TRUE(Param(page, "Graduation").Download(&manager));
    // The unlisted text becomes code 255 in the low byte.
    EXPECT_EQ(Cell(MapleFamily::kYearAndGraduation), 24 << 8 | 255);
}

TEST_F(MapleInput, OffsetWithinTenUnits)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigMapleInputDlg page(&manager);
    Attach(page);
    Choose(page, QStringLiteral("Pt100"));
    Type(page, QStringLiteral("TemUpperCH1"), QStringLiteral("100"));
    Type(page, QStringLiteral("TemLowerCH1"), QStringLiteral("0"));

    Type(page, QStringLiteral("TemOffset"), QStringLiteral("-10"));
    ASSERT_TRUE(page.CheckAll());
    ASSERT_TRUE(page.DownloadAll());
    // -10 maps to (-10 + 10) × 256 = 0, the bottom of the allowed span.
    EXPECT_EQ(Cell(MapleFamily::kOffset), 0);

    Type(page, QStringLiteral("TemOffset"), QStringLiteral("10.5"));
    EXPECT_FALSE(page.CheckAll());
    g_strLanguage = QStringLiteral("Chinese");
    // Messages are not cleared between the two checks, so both the English and the Chinese refusal
    // are expected.
    EXPECT_FALSE(page.CheckAll());
    EXPECT_EQ(messages.Texts(), (QStringList{"Error|The Offset Should Be Within -10 to + 10 ℃", "Error|偏移量应该在-10～+10℃内"}));
}

TEST_F(MapleInput, RangeChecksRefuseWithTheSensorsTexts)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigMapleInputDlg page(&manager);
    Attach(page);
    Choose(page, QStringLiteral("Pt100"));
    const struct {
        const char* language;
        const char* upper;
        const char* lower;
        const char* message;
    } cases[] = {
        {"English", "900", "0", "Error|Range Exceeds Upper Limit，Pt100"},
        {"English", "100", "-300", "Error|Range Exceeds Lower Limit，Pt100"},
        {"English", "0", "100", "Error|Input upper limit shall not be less than input lower limit!"},
        {"English", "105", "100", "Error|Pt100Min range is10.000℃"},
        {"English", "", "0", "Error|Upper rangeCan Not Be Null！"},
        {"Chinese", "900", "0", "Error|量程上限超限，Pt100"},
        {"Chinese", "100", "-300", "Error|量程下限超限，Pt100"},
        {"Chinese", "0", "100", "Error|量程上限不得低于量程下限！"},
        {"Chinese", "105", "100", "Error|Pt100的最小量程为10.000℃"},
    };
    // The offset is typed once and is valid, so each case's message comes from the range checks
    // alone.
    Type(page, QStringLiteral("TemOffset"), QStringLiteral("0"));
    for (const auto& c : cases) {
        messages.Clear();
        g_strLanguage = QString::fromLatin1(c.language);
        Type(page, QStringLiteral("TemUpperCH1"), QString::fromLatin1(c.upper));
        Type(page, QStringLiteral("TemLowerCH1"), QString::fromLatin1(c.lower));
        EXPECT_FALSE(page.CheckAll()) << c.message;
        EXPECT_EQ(messages.Texts(), QStringList{QString::fromUtf8(c.message)});
    }
    // The span may equal the minimum.
    Type(page, QStringLiteral("TemUpperCH1"), QStringLiteral("110"));
    EXPECT_TRUE(page.CheckAll());
}

TEST_F(MapleInput, WithoutASensorTypeOnlyZeroRangesPass)
{
    UseModel(QStringLiteral("MPL-R11"));
    ConfigMapleInputDlg page(&manager);
    Attach(page);
    // Filling the list selects its first item but chooses no graduation.
    EXPECT_EQ(Param(page, "Graduation").comboCtrl->currentText(), QStringLiteral("Pt100"));
    // Filling the combo shows Pt100, but only a choice like the one Choose makes sets the
    // graduation.
    EXPECT_TRUE(CurrentGraduation().strDisplay.isEmpty());
    Type(page, QStringLiteral("TemOffset"), QStringLiteral("0"));
    Type(page, QStringLiteral("TemUpperCH1"), QStringLiteral("0"));
    Type(page, QStringLiteral("TemLowerCH1"), QStringLiteral("0"));
    ASSERT_TRUE(page.CheckAll());
    ASSERT_TRUE(page.DownloadAll());
    // With no graduation the whole-unit scaling applies: 0 + 300 = 300.
    EXPECT_EQ(Cell(MapleFamily::kUpperCH1), 300);

    Type(page, QStringLiteral("TemUpperCH1"), QStringLiteral("1"));
    EXPECT_FALSE(page.CheckAll());
    // The message ends with no sensor name, and even an upper range of 1 is over the limit with no
    // graduation.
    EXPECT_EQ(messages.Texts(), QStringList{"Error|Range Exceeds Upper Limit，"});
}

TEST_F(MapleInput, ChannelLayoutsDecideTheRangeParameters)
{
    const struct {
        const char* model;
        QStringList keys;
        const char* upperEnglish;
        const char* upperChinese;
        unsigned char inputKind;
    } cases[] = {
        {"MPL-R11", {"Graduation", "TemOffset", "TemUpperCH1", "TemLowerCH1"}, "Upper range", "量程上限", 2},
        {"MPL-R12A", {"Graduation", "TemOffset", "TemUpperCH1", "TemLowerCH1"}, "Upper range", "量程上限", 2},
        {"MPL-M11", {"Graduation", "TemOffset", "TemUpperCH1", "TemLowerCH1"}, "Upper range", "量程上限", 3},
        {"MPL-U22",
         {"Graduation", "TemOffset", "TemUpperCH1", "TemLowerCH1", "TemUpperCH2", "TemLowerCH2"},
         "CH1 Upper",
         "CH1量程上限",
         3},
    };
    for (const auto& c : cases) {
        UseModel(QString::fromLatin1(c.model));
        // No Attach here: keys, captions and input kinds come from the constructor for the model;
        // MPL-U22 adds the CH2 pair and prefixes its captions with CH1.
        ConfigMapleInputDlg page(&manager);
        EXPECT_EQ(Keys(page), c.keys) << c.model;
        EXPECT_EQ(Param(page, "TemUpperCH1").nameEnglish, QString::fromUtf8(c.upperEnglish)) << c.model;
        EXPECT_EQ(Param(page, "TemUpperCH1").nameChinese, QString::fromUtf8(c.upperChinese)) << c.model;
        EXPECT_EQ(Param(page, "TemLowerCH1").inputKind, c.inputKind) << c.model;
        for (const CConfigObjProcess* object : std::as_const(page.pageInfo.objects))
            EXPECT_TRUE(object->labelCheck->isChecked()) << object->keyName.toStdString();
    }
}

TEST_F(MapleInput, ATwoChannelModelChecksAndWritesBothChannels)
{
    UseModel(QStringLiteral("MPL-U22"));
    ConfigMapleInputDlg page(&manager);
    Attach(page);
    Choose(page, QStringLiteral("Pt100"));
    Type(page, QStringLiteral("TemOffset"), QStringLiteral("0"));
    Type(page, QStringLiteral("TemUpperCH1"), QStringLiteral("100"));
    Type(page, QStringLiteral("TemLowerCH1"), QStringLiteral("0"));
    Type(page, QStringLiteral("TemUpperCH2"), QStringLiteral("0"));
    Type(page, QStringLiteral("TemLowerCH2"), QStringLiteral("100"));
    g_strLanguage = QStringLiteral("Chinese");
    EXPECT_FALSE(page.CheckAll());
    // Only the CH2 pair is inverted, so only its message appears, with the CH2 prefix.
    EXPECT_EQ(messages.Texts(), QStringList{"Error|CH2量程上限不得低于CH2量程下限！"});

    Type(page, QStringLiteral("TemUpperCH2"), QStringLiteral("50.9"));
    Type(page, QStringLiteral("TemLowerCH2"), QStringLiteral("-20"));
    ASSERT_TRUE(page.CheckAll());
    ASSERT_TRUE(page.DownloadAll());
    // 50.9 + 300 = 350.9 truncates to 350; -20 + 300 = 280; CH1's 100 gives 400.
    EXPECT_EQ(Cell(MapleFamily::kUpperCH2), 350);
    EXPECT_EQ(Cell(MapleFamily::kLowerCH2), 280);
    EXPECT_EQ(Cell(MapleFamily::kUpperCH1), 400);
}

TEST_F(MapleInput, ChoosingASensorTypeSetsTheUnitsAndTheTreeText)
{
    UseModel(QStringLiteral("MPL-U22"));
    ConfigMapleInputDlg page(&manager);
    Attach(page);
    // The items are children of the fixture's tree, which owns them, and are hung on the
    // parameters so the page can write their text.
    auto* sensorNode = new QTreeWidgetItem(&tree);
    auto* offsetNode = new QTreeWidgetItem(&tree);
    Param(page, "Graduation").treeItem = sensorNode;
    Param(page, "TemOffset").treeItem = offsetNode;

    Choose(page, QStringLiteral("-100～500mV"));
    EXPECT_EQ(CurrentGraduation().inputTypeCode, 136);
    // All five unit labels of the two-channel page switch to the millivolt unit.
    EXPECT_EQ(UnitTexts(page), QStringList(5, QStringLiteral("mV")));
    EXPECT_EQ(sensorNode->text(0), QStringLiteral("Sensor Type : -100～500mV"));
    Type(page, QStringLiteral("TemOffset"), QStringLiteral("1.5"));
    // The tree text follows the typed offset, with the sensor's unit appended.
    EXPECT_EQ(offsetNode->text(0), QStringLiteral("Offset : 1.5mV"));
}
