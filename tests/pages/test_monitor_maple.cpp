/*
 * Runs the Maple monitor value page against the simulated transmitter. Each case picks a demo
 * model, puts a sensor type on the shared configuration data and builds a fresh page. It then
 * checks which rows the page lays out, what each upload shows, what the range buttons read and
 * which range words Save writes. Pauses are recorded in a list rather than waited out, so the
 * settle delay can be checked without sleeping. The fixture keeps only the latest page: a
 * reference from PageFor is valid only until the next PageFor call. DeviceRequests compared before
 * and after an action shows whether that action reached the device.
 */
#include "MaplePageFixture.h"

#include "CColorButton.h"
#include "CConfigXmlData.h"
#include "CSetObjProcess.h"
#include "DeviceEngine.h"
#include "Language.h"
#include "MonitMapleValueDlg.h"
#include "PauseSeam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>
#include <optional>
#include <utility>

namespace {

// Owns the page under test between PageFor and the checks, and puts the pause handler back when
// the test ends.
class MapleMonitor : public MaplePageFixture {
protected:
    void SetUp() override
    {
        MaplePageFixture::SetUp();
        // The handler that was installed before is kept so that TearDown can restore it for later
        // tests.
        m_previousPause = SetPauseHandler([this](int ms) { pauses << ms; });
    }
    void TearDown() override
    {
        // The page was built with a pointer to the fixture's manager, so it is destroyed before
        // the base fixture's teardown runs.
        m_page.reset();
        SetPauseHandler(m_previousPause);
        MaplePageFixture::TearDown();
    }

    // A demo model with a sensor type chosen on the configuration page.
    MonitMapleValueDlg& PageFor(const char* modelName, const GraduationRecord& graduation = Pt100())
    {
        UseModel(QString::fromLatin1(modelName));
        // The sensor type is stored before the page is built, so the page finds it when it lays
        // out its rows and units.
        ConfigData().currentModel.currentGraduationMapleZorv = graduation;
        // Assigning m_page destroys the page from any earlier PageFor call, which leaves
        // references to that page dangling.
        m_page = std::make_unique<MonitMapleValueDlg>(&manager);
        return *m_page;
    }
    // A Pt100 record whose -200 to 850 limits and minimum span of 10 appear in the refusal texts
    // of RefusedRangesWriteNothing.
    static GraduationRecord Pt100()
    {
        GraduationRecord record;
        record.strDisplay = QStringLiteral("Pt100");
        record.unit = QStringLiteral("℃");
        // Code 1 saves a range in whole degrees offset by 300, so an upper end of 123.9 becomes
        // the word 423.
        record.inputTypeCode = 1;
        record.max = 850;
        record.min = -200;
        // The smallest allowed span between the upper and lower range ends; 50 and 45 are refused
        // because their span is only 5.
        record.rangeMin = 10;
        return record;
    }
    int DeviceRequests()
    {
        // Reads the request counter of the line's Maple family through the engine; the cast relies
        // on the demo line running that family.
        return line->WithEngine([](DeviceEngine& engine) { return static_cast<MapleFamily*>(engine.Family())->Requests(); });
    }
    static QStringList ShownTexts(const MonitMapleValueDlg& page)
    {
        QStringList texts;
        // Lists each row as key=shown text in the page's order, so that one comparison covers the
        // whole page.
        for (const CConfigObjProcess* variable : page.variablesInfo.variables)
            texts << variable->keyName + QLatin1Char('=') + variable->valueText;
        return texts;
    }
    void UploadAll(MonitMapleValueDlg& page)
    {
        // Every upload is expected to succeed, including not-applicable rows, which show Forbidden
        // instead of failing.
        for (CConfigObjProcess* variable : page.variablesInfo.variables)
            EXPECT_TRUE(variable->Upload(&manager)) << variable->keyName.toStdString();
    }
    void SetRange(MonitMapleValueDlg& page, const char* upper, const char* lower)
    {
        // Only the channel 1 range edits are set; the channel 2 edits keep whatever the page put
        // there.
        page.caliTemUpperCH1.valueEdit->setText(QString::fromUtf8(upper));
        page.caliTemLowerCH1.valueEdit->setText(QString::fromUtf8(lower));
    }

    // Holds the milliseconds of each pause the page asked for, in order, since the last clear.
    QList<int> pauses;

private:
    PauseHandler m_previousPause;
    std::unique_ptr<MonitMapleValueDlg> m_page;
};

} // namespace

// Single-channel models get two range buttons and two-channel models get four; models that measure
// millivolts add MV and CJC read-back rows for each channel.
TEST_F(MapleMonitor, RowsFollowTheChannelsAndInputType)
{
    struct Case {
        const char* model;
        QStringList buttons;
        QStringList readBack;
        const char* rangeUnit;
        const char* resistanceUnit;
    };
    // The range unit follows the model's input rather than the graduation record: MPL-M11 shows mV
    // and MPL-P11 shows kΩ, although the Pt100 record says ℃.
    const Case cases[] = {
        {"MPL-R11", {"Range Upper", "Range Lower"}, {"GetValuePVCH1", "GetValueOutCH1", "GetValueRTDCH1"}, "℃", "Ω"},
        {"MPL-M11",
         {"Range Upper", "Range Lower"},
         {"GetValuePVCH1", "GetValueOutCH1", "GetValueRTDCH1", "GetValueMVCH1", "GetValueCJCCH1"},
         "mV",
         "Ω"},
        {"MPL-P11",
         {"Range Upper", "Range Lower"},
         {"GetValuePVCH1", "GetValueOutCH1", "GetValueRTDCH1", "GetValueMVCH1", "GetValueCJCCH1"},
         "kΩ",
         "kΩ"},
        {"MPL-R12A",
         {"CH1 Upper", "CH1 Lower", "CH2 Upper", "CH2 Lower"},
         {"GetValuePVCH1", "GetValuePVCH2", "GetValueOutCH1", "GetValueOutCH2", "GetValueRTDCH1", "GetValueRTDCH2"},
         "℃",
         "Ω"},
        {"MPL-U22",
         {"CH1 Upper", "CH1 Lower", "CH2 Upper", "CH2 Lower"},
         {"GetValuePVCH1", "GetValuePVCH2", "GetValueOutCH1", "GetValueOutCH2", "GetValueRTDCH1", "GetValueRTDCH2",
          "GetValueMVCH1", "GetValueMVCH2", "GetValueCJCCH1", "GetValueCJCCH2"},
         "℃",
         "Ω"},
    };
    for (const Case& c : cases) {
        MonitMapleValueDlg& page = PageFor(c.model);
        QStringList buttons;
        for (const CSetObjProcess* point : page.pointsInfo.points) {
            buttons << point->actionButton->text();
            // Range points start ticked and read-back values start unticked, so a first poll only
            // reads what the user chooses to tick.
            EXPECT_TRUE(point->labelCheck->isChecked());
            EXPECT_EQ(qobject_cast<QLabel*>(point->extraCtrl)->text(), QString::fromUtf8(c.rangeUnit)) << c.model;
        }
        QStringList readBack;
        for (const CConfigObjProcess* variable : page.variablesInfo.variables) {
            readBack << variable->keyName;
            EXPECT_FALSE(variable->labelCheck->isChecked());
        }
        EXPECT_EQ(buttons, c.buttons) << c.model;
        EXPECT_EQ(readBack, c.readBack) << c.model;
        // Only MPL-P11 shows its resistance in kΩ; every other model shows Ω.
        EXPECT_EQ(page.getValueRTDCH1.unitCtrl->text(), QString::fromUtf8(c.resistanceUnit)) << c.model;
        EXPECT_EQ(page.selectVariablesButton->text(), QStringLiteral("Select All"));
        EXPECT_EQ(page.saveButton->text(), QStringLiteral("Save Range"));
    }
    // The language is read when a page is built, so only pages created after this line use the
    // Chinese texts.
    g_strLanguage = QStringLiteral("Chinese");
    MonitMapleValueDlg& chinese = PageFor("MPL-U22");
    EXPECT_EQ(chinese.caliTemUpperCH1.actionButton->text(), QStringLiteral("量程上限CH1"));
    EXPECT_EQ(chinese.getValueCJCCH2.labelCheck->text(), QStringLiteral("冷端温度CH2"));
    EXPECT_EQ(chinese.saveButton->text(), QStringLiteral("保存校准值"));
    // Building and laying out pages must not read from the device at all.
    EXPECT_EQ(DeviceRequests(), 0) << "building the page talks to nobody";
}

TEST_F(MapleMonitor, LiveValuesFromTheDevice)
{
    struct Case {
        const char* model;
        QStringList shown;
    };
    // On MPL-M11 the temperature, resistance and cold-junction rows are not applicable and show
    // Forbidden, while the output and millivolts are read.
    const Case cases[] = {
        {"MPL-R11", {"GetValuePVCH1=25.00", "GetValueOutCH1=8.000", "GetValueRTDCH1=109.730"}},
        {"MPL-M11",
         {"GetValuePVCH1=Forbidden", "GetValueOutCH1=8.000", "GetValueRTDCH1=Forbidden", "GetValueMVCH1=1.00",
          "GetValueCJCCH1=Forbidden"}},
        // Channel 2 of a two-channel device (50 ℃ there): the temperature from its output
        // over its range (12 mA over 0 to 100 ℃), the cold junction only on channel 1.
        {"MPL-U22",
         {"GetValuePVCH1=25.00", "GetValuePVCH2=50.00", "GetValueOutCH1=8.000", "GetValueOutCH2=12.000",
          "GetValueRTDCH1=109.730", "GetValueRTDCH2=119.400", "GetValueMVCH1=1.00", "GetValueMVCH2=1.00",
          "GetValueCJCCH1=25.00", "GetValueCJCCH2=Forbidden"}},
    };
    for (const Case& c : cases) {
        MonitMapleValueDlg& page = PageFor(c.model);
        UploadAll(page);
        EXPECT_EQ(ShownTexts(page), c.shown) << c.model;
    }

    // What the device reports now, in the two-channel device's own registers.
    SetCell(258, 16000);  // channel 2 output: 16 mA, three quarters of the range
    SetCell(376, 12899);  // channel 2 resistance: 128.99 Ω
    SetCell(380, 14000);  // channel 2 millivolts: -10.00 mV
    // The page is built after the registers are set, so its uploads read the new words. PV CH2
    // comes from the output: (16 - 4) / 16 × 100 = 75.
    MonitMapleValueDlg& page = PageFor("MPL-U22");
    UploadAll(page);
    EXPECT_EQ(page.getValuePVCH2.valueText, QStringLiteral("75.00"));
    EXPECT_EQ(page.getValueOutCH2.valueText, QStringLiteral("16.000"));
    EXPECT_EQ(page.getValueRTDCH2.valueText, QStringLiteral("128.990"));
    // Millivolts are stored in hundredths offset by 150: 14000 / 100 - 150 = -10.00.
    EXPECT_EQ(page.getValueMVCH2.valueText, QStringLiteral("-10.00"));
}

// Output 2 has its own register on every model with two outputs, one input or two; the
// device's outputs carry 8 and 12 mA.
TEST_F(MapleMonitor, EachOutputShowsItsOwnCurrent)
{
    for (const char* model : {"MPL-R12A", "MPL-U22"}) {
        MonitMapleValueDlg& page = PageFor(model);
        // ASSERT stops the case at the first failed upload, because otherwise the value text
        // checked next would be stale.
        ASSERT_TRUE(page.getValueOutCH1.Upload(&manager)) << model;
        ASSERT_TRUE(page.getValueOutCH2.Upload(&manager)) << model;
        EXPECT_EQ(page.getValueOutCH1.valueText, QStringLiteral("8.000")) << model;
        EXPECT_EQ(page.getValueOutCH2.valueText, QStringLiteral("12.000")) << model;
    }
}

// Not-applicable rows must show their text without any transaction, or polling a millivolt model
// would spend requests on values that cannot exist.
TEST_F(MapleMonitor, NotApplicableValuesMakeNoTransaction)
{
    MonitMapleValueDlg& page = PageFor("MPL-M11");
    const int before = DeviceRequests();
    for (CConfigObjProcess* variable : std::initializer_list<CConfigObjProcess*>{&page.getValuePVCH1, &page.getValueRTDCH1,
                                                                                  &page.getValueCJCCH1})
        EXPECT_TRUE(variable->Upload(&manager));
    EXPECT_EQ(DeviceRequests(), before);
}

// On the Aducm-based MPL-R12A the low word comes first: (1 × 65536 + 0x1234) / 256 - 300 = -25.80.
TEST_F(MapleMonitor, AducmDeviceSendsTheLowWordFirst)
{
    SetCell(362, 0x1234);
    SetCell(364, 0x0001);
    MonitMapleValueDlg& page = PageFor("MPL-R12A");
    ASSERT_TRUE(page.getValuePVCH1.Upload(&manager));
    EXPECT_EQ(page.getValuePVCH1.valueText, QStringLiteral("-25.80"));
}

TEST_F(MapleMonitor, RangeButtonTakesWhatTheInputMeasures)
{
    struct Case {
        const char* model;
        const char* shown;
    };
    const Case cases[] = {
        {"MPL-R11", "25.00"},
        {"MPL-P11", "109.730"},  // the resistance replaces the temperature
        {"MPL-M11", "1.00"},     // the millivolts of address 382
    };
    for (const Case& c : cases) {
        MonitMapleValueDlg& page = PageFor(c.model);
        pauses.clear();
        // The click waits once for 500 ms and then copies what the input measures into the edit: a
        // temperature, or a resistance or millivolts depending on the model.
        page.caliTemUpperCH1.actionButton->click();
        EXPECT_EQ(page.caliTemUpperCH1.valueEdit->text(), QString::fromLatin1(c.shown)) << c.model;
        EXPECT_EQ(pauses, QList<int>{500}) << "the input settles before it is read";
    }
    // On channel 2 the range button fills in Forbidden instead of a reading.
    MonitMapleValueDlg& twoChannels = PageFor("MPL-U22");
    twoChannels.caliTemLowerCH2.actionButton->click();
    EXPECT_EQ(twoChannels.caliTemLowerCH2.valueEdit->text(), QStringLiteral("Forbidden"));

    // A device that does not answer leaves the box as it was.
    MonitMapleValueDlg& page = PageFor("MPL-R11");
    page.caliTemUpperCH1.valueEdit->setText(QStringLiteral("77"));
    // From here on the engine sends no reply, so the read fails.
    line->WithEngine([](DeviceEngine& engine) { engine.SetFault({Fault::NoReply, 0, 0}, nullptr); });
    page.caliTemUpperCH1.actionButton->click();
    EXPECT_EQ(page.caliTemUpperCH1.valueEdit->text(), QStringLiteral("77"));
}

TEST_F(MapleMonitor, SaveWritesTheRangeWordsOfChannel1)
{
    struct Case {
        int inputTypeCode;
        const char* upper;
        const char* lower;
        uint16_t upperWord;
        uint16_t lowerWord;
    };
    // Code 1 stores whole degrees plus 300, so 123.9 gives 423 and -50.5 gives 250, dropping the
    // fraction toward zero. Code 136 stores whole millivolts plus 150 in hundredths, so 100.2
    // gives 25000. Code 67 stores thousandths.
    const Case cases[] = {
        {1, "123.9", "-50.5", 423, 250},
        {136, "100.2", "-10", 25000, 14000},
        // 0 to 10 kΩ stays 0 to 10 kΩ in the device (read back by the configuration page).
        {67, "10.000", "0.5", 10000, 500},
    };
    for (const Case& c : cases) {
        GraduationRecord graduation = Pt100();
        graduation.inputTypeCode = c.inputTypeCode;
        // The wide limits and zero minimum span keep every case clear of the limit question and
        // the span refusal.
        graduation.max = 1000;
        graduation.min = -100;
        graduation.rangeMin = 0;
        MonitMapleValueDlg& page = PageFor("MPL-U22", graduation);
        SetRange(page, c.upper, c.lower);
        // The channel 2 edits hold Forbidden, which Save skips without refusing or writing
        // anything.
        page.caliTemUpperCH2.valueEdit->setText(QStringLiteral("Forbidden"));
        page.caliTemLowerCH2.valueEdit->setText(QStringLiteral("Forbidden"));
        // Every other register is compared before and after the save, so any stray write,
        // including one to channel 2's range registers, would show up.
        const std::map<uint16_t, uint16_t> before = Cells();
        page.saveButton->click();
        EXPECT_EQ(Cell(286), c.upperWord) << c.inputTypeCode;
        EXPECT_EQ(Cell(284), c.lowerWord) << c.inputTypeCode;
        std::map<uint16_t, uint16_t> after = Cells();
        after.erase(286);
        after.erase(284);
        std::map<uint16_t, uint16_t> expected = before;
        expected.erase(286);
        expected.erase(284);
        EXPECT_EQ(after, expected) << "channel 2's range ends write nothing";
        EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
    }
}

// A range register holds one word: 0 to 65535 for millivolt and potentiometer ranges, a
// 16-bit two's complement for the others (a range below -300 ℃ is a negative word). A value
// that the user lets through beyond the sensor's limits but the register cannot hold is
// refused before anything is written; it would reach the device as a different range.
TEST_F(MapleMonitor, SaveRefusesRangeWordsTheRegisterCannotHold)
{
    struct Case {
        int inputTypeCode;
        const char* unit;
        const char* upper;
        const char* lower;
        std::optional<std::pair<uint16_t, uint16_t>> words;  // upper, lower; none: refused
        const char* refusal = nullptr;
    };
    // Code 67 can hold 0 to 65.535 kΩ. Code 136 can hold -150 to 505.35 mV, because 65535 / 100 -
    // 150 = 505.35. Code 1 can hold -33068 to 32467 ℃, the signed word range -32768 to 32767
    // shifted by 300. For example, -400 gives -100, which is 0xFF9C.
    const Case cases[] = {
        {67, "kΩ", "65.535", "0", std::pair{65535, 0}},
        {67, "kΩ", "123.9", "0", {}, "error|The range value 123.9 cannot be stored in the device (0.000~65.535kΩ)"},
        {67, "kΩ", "10", "-0.001", {}, "error|The range value -0.001 cannot be stored in the device (0.000~65.535kΩ)"},
        {136, "mV", "505.9", "-150", std::pair{65500, 0}},
        {136, "mV", "506", "0", {}, "error|The range value 506 cannot be stored in the device (-150.00~505.35mV)"},
        {1, "℃", "100", "-400", std::pair{400, 0xFF9C}},
        {1, "℃", "32467", "-33068", std::pair{32767, 0x8000}},
        {1, "℃", "100", "-33069", {}, "error|The range value -33069 cannot be stored in the device (-33068~32467℃)"},
        {1, "℃", "32468", "0", {}, "error|The range value 32468 cannot be stored in the device (-33068~32467℃)"},
    };
    for (const Case& c : cases) {
        GraduationRecord graduation = Pt100();
        graduation.inputTypeCode = c.inputTypeCode;
        graduation.unit = QString::fromUtf8(c.unit);
        // The ±50 limits make most cases go past the sensor's limits, which raises a Yes/No
        // question before the register check.
        graduation.max = 50;
        graduation.min = -50;
        graduation.rangeMin = 0;
        MonitMapleValueDlg& page = PageFor("MPL-R11", graduation);
        // Known words are written first, so a refused save shows up as registers left at 1234 and
        // 567.
        SetCell(286, 1234);
        SetCell(284, 567);
        SetRange(page, c.upper, c.lower);
        messages.Clear();
        page.saveButton->click();  // every question about the sensor's limits answered Yes
        QStringList refusals;
        for (const ScriptedMessagePresenter::Message& message : messages.Messages()) {
            // Yes/No questions are left out, so only error messages, meaning refusals, are
            // compared.
            if (message.buttons != MsgButtons::YesNo)
                refusals << message.caption + QLatin1Char('|') + message.text;
        }
        EXPECT_EQ(refusals, c.refusal ? QStringList{QString::fromUtf8(c.refusal)} : QStringList{})
            << c.upper << " " << c.lower;
        const std::pair<uint16_t, uint16_t> expected = c.words.value_or(std::pair<uint16_t, uint16_t>{1234, 567});
        EXPECT_EQ(Cell(286), expected.first) << c.upper << " " << c.lower;
        EXPECT_EQ(Cell(284), expected.second) << c.upper << " " << c.lower;
    }
    g_strLanguage = QStringLiteral("Chinese");
    GraduationRecord potentiometer = Pt100();
    potentiometer.inputTypeCode = 67;
    potentiometer.unit = QStringLiteral("kΩ");
    MonitMapleValueDlg& page = PageFor("MPL-R11", potentiometer);
    SetRange(page, "123.9", "0");
    messages.Clear();
    page.saveButton->click();
    // The Chinese refusal names the row being saved as well as the range the register can hold.
    EXPECT_EQ(messages.Texts(), QStringList{"error|CH1量程上限校准的值123.9超出仪表可保存的范围（0.000~65.535kΩ）"});
}

TEST_F(MapleMonitor, RefusedRangesWriteNothing)
{
    struct Case {
        const char* upper;
        const char* lower;
        QStringList messages;
        bool question = false;  // answered No
    };
    // The cases are a span below the 10 ℃ minimum, an upper end below the lower end, an upper end
    // past the 850 limit with the question answered No, and an empty edit.
    const Case cases[] = {
        {"50", "45", {"error|Pt100Min range is10.000℃"}},
        {"45", "50", {"error|Input upper limit of range shall not be less than input lower limit of range!"}},
        {"900", "0", {"Info|Calibration Beyond The Preset Range:-200.00-850.00,Continue?"}, true},
        {"", "0", {"Error|Values Can Not Be Null！"}},
    };
    for (const Case& c : cases) {
        MonitMapleValueDlg& page = PageFor("MPL-R11");
        SetRange(page, c.upper, c.lower);
        messages.Clear();
        if (c.question)
            messages.QueueAnswers({MsgAnswer::No});
        const int before = DeviceRequests();
        page.saveButton->click();
        EXPECT_EQ(messages.Texts(), c.messages) << c.upper << " " << c.lower;
        // Each refusal must stop the save before any request reaches the device.
        EXPECT_EQ(DeviceRequests(), before) << c.upper << " " << c.lower;
    }
}

TEST_F(MapleMonitor, SaveWithoutASensorTypeSendsTheUserToTheConfigurationPage)
{
    // An empty name and a name of one space are both treated as no sensor type being chosen.
    for (const char* strDisplay : {"", " "}) {
        GraduationRecord none;
        none.strDisplay = QString::fromLatin1(strDisplay);
        MonitMapleValueDlg& page = PageFor("MPL-R11", none);
        SetRange(page, "100", "0");
        messages.Clear();
        const int before = DeviceRequests();
        page.saveButton->click();
        EXPECT_EQ(messages.Texts(), QStringList{"Info|Please read parameters on the configuration interface at first!"})
            << '"' << strDisplay << '"';
        EXPECT_EQ(DeviceRequests(), before);
    }
}
