/*
 * Tests the Maple calibration page against a simulated device that is wrapped so that each request
 * is recorded and each pause is logged instead of waited. Each test builds a page for one model
 * through Page, drives its calibration points, read-back variables and fixed-output panel, and
 * then compares the recorded requests with (command, address, data) frames. TakeRequests empties
 * the record on every call, so a test usually calls it once to discard earlier traffic before the
 * action it checks. SetLive, LeaveUnanswered and SetCell shape the device's replies beforehand,
 * and the pauses list and messages catch the page's waits and dialogs.
 */
#include "CalibrationFixture.h"
#include "MaplePageFixture.h"

#include "CColorButton.h"
#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "DeviceEngine.h"
#include "FixedOutputPanel.h"
#include "PauseSeam.h"
#include "SettingMapleCalibrateDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// The register holding the year and the graduation code; kPt100InYear2024 is high byte 24 and low
// byte 1, which is 6145.
constexpr uint16_t kYearAndGraduation = 272;
constexpr uint16_t kPt100InYear2024 = 24 << 8 | 1;
constexpr uint16_t kStepEnd = 511;

// A request as recorded: the command, the address and the data, with data 0 when none is given.
DeviceFields Frame(uint8_t command, uint16_t address, uint32_t data = 0)
{
    return {command, address, data};
}

DeviceFields Write(uint16_t address, uint16_t value)
{
    // Command 1 carries a value to write; expectations build writes with this helper.
    return Frame(1, address, value);
}

// The Maple calibration page of a demo model against the simulated isolator, whose
// requests are recorded; pauses are recorded instead of waited.
class MapleCalibration : public MaplePageFixture {
protected:
    // The base setup runs first, so that line exists before a device is plugged into its engine.
    void SetUp() override
    {
        MaplePageFixture::SetUp();
        PlugDevice(std::make_unique<MapleFamily>());
        // The previous handler is kept so that TearDown can restore it for later tests.
        m_pauseHandler = SetPauseHandler([this](int ms) { pauses << ms; });
    }
    // A device just powered on, its requests recorded.
    void PlugDevice(std::unique_ptr<MapleFamily> maple)
    {
        // Wraps the family in a RecordingFamily; SetLive, LeaveUnanswered and TakeRequests all
        // cast back through that wrapper, so every device must be plugged in here.
        line->WithEngine([&maple](DeviceEngine& engine) {
            engine.SetFamily(std::make_unique<RecordingFamily>(std::move(maple)));
        });
    }
    void TearDown() override
    {
        // The page is destroyed before the handler is restored and the base fixture is torn down,
        // because it refers to manager.
        m_page.reset();
        SetPauseHandler(m_pauseHandler);
        MaplePageFixture::TearDown();
    }

    SettingMapleCalibrateDlg& Page(const QString& model)
    {
        // The old page goes before the model changes; a reference returned by an earlier call no
        // longer refers to a page after the next call.
        m_page.reset();
        UseModel(model);
        m_page = std::make_unique<SettingMapleCalibrateDlg>(&manager);
        return *m_page;
    }
    // Tests that edit this block after Page has run show that the page reads the model when it
    // acts, not only when it is built.
    SMapleZorvBlock& Model() { return ConfigData().currentModel.SMapleZorv; }

    // The requests since the last call; what a read carries does not count.
    QList<DeviceFields> TakeRequests()
    {
        return line->WithEngine([](DeviceEngine& engine) {
            QList<DeviceFields> requests;
            // The swap leaves the recorded list empty, so the next call returns only newer
            // requests.
            requests.swap(static_cast<RecordingFamily*>(engine.Family())->requests);
            for (DeviceFields& request : requests) {
                // Commands 2, 10 and 11 have their data zeroed so that expectations match them by
                // address alone.
                if (request.command == 2 || request.command == 10 || request.command == 11)
                    request.data = 0;
            }
            return requests;
        });
    }
    void SetLive(const char16_t* name, uint32_t value)
    {
        line->WithEngine([&](DeviceEngine& engine) {
            // The cast relies on PlugDevice having wrapped a MapleFamily; the expectation fails if
            // the device has no live value of that name.
            auto* maple = static_cast<MapleFamily*>(static_cast<RecordingFamily*>(engine.Family())->Inner());
            EXPECT_TRUE(maple->SetLiveValue(name, value));
        });
    }
    void LeaveUnanswered(uint8_t command, uint16_t address)
    {
        line->WithEngine([&](DeviceEngine& engine) {
            // One command and address pair is stored; a later call replaces it.
            static_cast<RecordingFamily*>(engine.Family())->unansweredRequest = std::pair(command, address);
        });
    }
    static void Show(CSetObjProcess& point, const QString& text)
    {
        // Sets the stored text and shows it, as if the page had computed that value.
        point.valueText = text;
        point.ValueToScreen();
    }

    QList<int> pauses;

private:
    std::unique_ptr<SettingMapleCalibrateDlg> m_page;
    PauseHandler m_pauseHandler;
};

} // namespace

TEST_F(MapleCalibration, PointsAndReadBackValuesFollowInputTypeAndChannelLayout)
{
    struct Case {
        const char* model;
        QStringList keys;
        bool channelChoice;
    };
    const Case cases[] = {
        {"MPL-R11",  // RTD, one input, one output
         {"CaliRtdCH1", "Cali4mACH1", "Cali20mACH1", "GetValueRtdCH1", "GetValueOutCH1", "GetAD1CH1", "GetAD2CH1"},
         false},
        {"MPL-T11L",  // thermocouple
         {"CaliRtdCH1", "CaliMVCH1", "Cali4mACH1", "Cali20mACH1", "GetValueRtdCH1", "GetValueMVCH1", "GetValueCJCCH1",
          "GetValueOutCH1", "GetAD1CH1", "GetAD2CH1"},
         false},
        {"MPL-M11",  // millivolts: no resistance
         {"CaliMVCH1", "Cali4mACH1", "Cali20mACH1", "GetValueMVCH1", "GetValueOutCH1", "GetAD1CH1", "GetAD2CH1"},
         false},
        {"MPL-R12A",  // one input, two outputs: channel 2 outputs and read-backs, no channel 2 input point
         {"CaliRtdCH1", "Cali4mACH1", "Cali20mACH1", "Cali4mACH2", "Cali20mACH2", "GetValueRtdCH1", "GetValueRtdCH2",
          "GetValueOutCH1", "GetValueOutCH2", "GetAD1CH1", "GetAD2CH1", "GetAD1CH2", "GetAD2CH2"},
         true},
        {"MPL-U22",  // universal, two of each
         {"CaliRtdCH1", "CaliRtdCH2", "CaliMVCH1", "CaliMVCH2", "Cali4mACH1", "Cali20mACH1", "Cali4mACH2", "Cali20mACH2",
          "GetValueRtdCH1", "GetValueRtdCH2", "GetValueMVCH1", "GetValueMVCH2", "GetValueCJCCH1", "GetValueCJCCH2",
          "GetValueOutCH1", "GetValueOutCH2", "GetAD1CH1", "GetAD2CH1", "GetAD1CH2", "GetAD2CH2"},
         true},
    };
    for (const Case& c : cases) {
        SettingMapleCalibrateDlg& page = Page(QString::fromLatin1(c.model));
        EXPECT_EQ(PageKeys(page), c.keys) << c.model;
        // Only the models with two outputs get a channel choice on the fixed output and a range
        // combo for channel 2.
        EXPECT_EQ(page.fixedOutput->channelCombo != nullptr, c.channelChoice) << c.model;
        EXPECT_EQ(page.rangeComboCH2 != nullptr, c.channelChoice) << c.model;
        for (const CSetObjProcess* point : page.pointsInfo.points)
            EXPECT_TRUE(point->labelCheck->isChecked() && point->valueEdit->isEnabled()) << qPrintable(point->keyName);
        for (const CConfigObjProcess* variable : page.variablesInfo.variables)
            EXPECT_FALSE(variable->labelCheck->isChecked() || variable->editCtrl->isEnabled());
    }
    // A potentiometer model names its 10 kΩ reference and shows kΩ.
    SettingMapleCalibrateDlg& potentiometer = Page(QStringLiteral("MPL-P11"));
    EXPECT_EQ(potentiometer.caliRtdCH1.actionButton->text(), QStringLiteral("CH1:10kΩ"));
    EXPECT_EQ(potentiometer.getValueRtdCH1.unitCtrl->text(), QStringLiteral("kΩ"));
    EXPECT_EQ(Page(QStringLiteral("MPL-R11")).caliRtdCH1.actionButton->text(), QStringLiteral("CH1：300.1Ω"));
    // Also checks that no request was recorded while the previous pages in this test were being
    // built.
    EXPECT_TRUE(TakeRequests().isEmpty()) << "building a page talks to nobody";
}

// The device measures the reference resistor under graduation code 64 and gets its own code
// back afterwards; potentiometer models measure under their own code.
TEST_F(MapleCalibration, ResistancePointMeasuresUnderCode64AndRestoresTheGraduation)
{
    SettingMapleCalibrateDlg& page = Page(QStringLiteral("MPL-R11"));
    ASSERT_TRUE(page.caliRtdCH1.Calibrate(&manager));
    // (524280 - 32768) / (2 x 32768 - 16384) x 30010 x rtdCoef 0.1 = 30009.5 hundredths
    EXPECT_EQ(page.caliRtdCH1.valueEdit->text(), QStringLiteral("300.09"));
    // Reads the code, writes 24 << 8 | 64 = 6208, reads both measurements, sends command 13, and
    // then writes 6145 back.
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Frame(2, kYearAndGraduation), Write(kYearAndGraduation, 24 << 8 | 64),
                                                   Frame(10, 358), Frame(10, 360), Frame(13, kStepEnd),
                                                   Write(kYearAndGraduation, kPt100InYear2024)}));
    // One 1500 ms settling pause; a button click adds a 500 ms pause before this one.
    EXPECT_EQ(pauses, QList<int>{1500});

    // Channel 2 settles a second time.
    SettingMapleCalibrateDlg& universal = Page(QStringLiteral("MPL-U22"));
    pauses.clear();
    ASSERT_TRUE(universal.caliRtdCH2.Calibrate(&manager));
    EXPECT_EQ(universal.caliRtdCH2.valueEdit->text(), QStringLiteral("300.09"));
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Frame(2, kYearAndGraduation), Write(kYearAndGraduation, 24 << 8 | 64),
                                                   Frame(10, 264), Frame(10, 266), Frame(13, kStepEnd),
                                                   Write(kYearAndGraduation, kPt100InYear2024)}));
    EXPECT_EQ(pauses, (QList<int>{1500, 1500}));

    // A potentiometer device (code 67) measures as it is, with the potentiometer formula:
    // (65535 - 16384) / 49152 x 1000000 = 999979.6 hundredths.
    SettingMapleCalibrateDlg& potentiometer = Page(QStringLiteral("MPL-P11"));
    // With the device already on code 67, the page skips the switch to 64, the restore and the
    // pause.
    SetCell(kYearAndGraduation, 24 << 8 | 67);
    pauses.clear();
    ASSERT_TRUE(potentiometer.caliRtdCH1.Calibrate(&manager));
    EXPECT_EQ(potentiometer.caliRtdCH1.valueEdit->text(), QStringLiteral("9999.79"));
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Frame(2, kYearAndGraduation), Frame(10, 358), Frame(10, 360),
                                                   Frame(13, kStepEnd)}));
    EXPECT_TRUE(pauses.isEmpty());
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// Whatever ends the measurement, the device is not left on code 64 and the value stays.
TEST_F(MapleCalibration, AFailedResistanceMeasurementStillRestoresTheGraduation)
{
    struct Case {
        const char* what;
        uint32_t code1;
        uint32_t code2;
        bool unanswered;
        QStringList messages;
    };
    const QString divisorMessage = QStringLiteral("error|标定除数为0，请检查接线！");
    // With the divisor 2 x code2 - code1 from the formula above, 2 x 16384 - 32768 is 0 and 2 x
    // 16384 - 40000 is negative; the third case has a usable divisor but no reply.
    const Case cases[] = {
        {"divisor 0", 32768, 16384, false, {divisorMessage}},
        {"negative divisor", 40000, 16384, false, {divisorMessage}},
        {"no reply to the measurement", 16384, 32768, true, {QStringLiteral("error|Communication failure")}},
    };
    SettingMapleCalibrateDlg& page = Page(QStringLiteral("MPL-R11"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetLive(u"rtd-ad1-ch1", c.code1);
        SetLive(u"rtd-ad2-ch1", c.code2);
        // The reply to reading address 360 is withheld, so the second measurement read fails.
        if (c.unanswered)
            LeaveUnanswered(10, 360);
        // The old text is put in place so that the test can see it kept after the failure.
        Show(page.caliRtdCH1, QStringLiteral("299.00"));
        messages.Clear();
        TakeRequests();

        EXPECT_FALSE(page.caliRtdCH1.Calibrate(&manager));
        EXPECT_EQ(page.caliRtdCH1.valueEdit->text(), QStringLiteral("299.00"));
        // The device's code is back at 6145 in each case, and the restoring write is the last
        // request recorded.
        EXPECT_EQ(Cell(kYearAndGraduation), kPt100InYear2024);
        EXPECT_EQ(TakeRequests().constLast(), Write(kYearAndGraduation, kPt100InYear2024));
        QStringList shown = messages.Texts();
        // Only which messages appear is compared, not how often each one was shown.
        shown.removeDuplicates();
        EXPECT_EQ(shown, c.messages);
    }
}

TEST_F(MapleCalibration, MillivoltCoefficientNeedsAUsableCode)
{
    SettingMapleCalibrateDlg& page = Page(QStringLiteral("MPL-T11L"));
    ASSERT_TRUE(page.caliMVCH1.Calibrate(&manager));
    // 65535 / 32768 x 100000 = 199996.948...
    EXPECT_EQ(page.caliMVCH1.valueEdit->text(), QStringLiteral("199996.9"));
    // The millivolt point reads with command 11 at 360 and does not touch the graduation code.
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Frame(11, 360), Frame(13, kStepEnd)}));

    // The model's coefficient scales it; 10 is the smallest usable code.
    Model().mVCoef = 1.001;
    SetLive(u"mv-ad2-ch1", 10);
    ASSERT_TRUE(page.caliMVCH1.Calibrate(&manager));
    // 65535 / 10 x 100000 x 1.001 = 656005350.0.
    EXPECT_EQ(page.caliMVCH1.valueEdit->text(), QStringLiteral("656005350.0"));
    SetLive(u"mv-ad2-ch1", 9);
    // Code 9 is refused as an overflow, and the text from the previous success stays in the box.
    EXPECT_FALSE(page.caliMVCH1.Calibrate(&manager));
    EXPECT_EQ(page.caliMVCH1.valueEdit->text(), QStringLiteral("656005350.0"));
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("error|标定值溢出，请检查mV输入信号！")});
}

// 199996 is stored as 3 x 65535 + 3391, the word order by processor; channel 1 sends its
// high part as data bytes, channel 2's millivolts as a word.
TEST_F(MapleCalibration, TwoWordValuesSplitBy65535InTheProcessorsWordOrder)
{
    struct Case {
        const char* processor;
        bool secondChannel;
        QList<DeviceFields> writes;
    };
    const Case cases[] = {
        {"C8051F350", false, {Write(312, 3), Write(314, 3391)}},
        {"Aducm361", false, {Write(312, 3391), Write(314, 3)}},
        {"C8051F350", true, {Write(316, 3), Write(318, 3391)}},
        {"Aducm361", true, {Write(316, 3391), Write(318, 3)}},
    };
    for (const Case& c : cases) {
        SettingMapleCalibrateDlg& page = Page(QStringLiteral("MPL-U22"));
        // The processor is changed after the page is built, so the word order is chosen when the
        // value is saved.
        Model().solutionMCU = QString::fromLatin1(c.processor);
        // The cast gives both branches of the conditional the base type.
        CSetObjProcess& point = c.secondChannel ? static_cast<CSetObjProcess&>(page.caliMVCH2) : page.caliMVCH1;
        Show(point, QStringLiteral("199996.9"));
        TakeRequests();
        EXPECT_TRUE(point.SaveValue(&manager));
        EXPECT_EQ(TakeRequests(), c.writes) << c.processor << " " << qPrintable(point.keyName);
    }
    // The resistance keeps hundredths: 300.10 is 30010, all in the low part.
    SettingMapleCalibrateDlg& page = Page(QStringLiteral("MPL-U22"));
    Show(page.caliRtdCH2, QStringLiteral("300.10"));
    EXPECT_TRUE(page.caliRtdCH2.SaveValue(&manager));
    // 30010 hundredths split into high 0 at 304 and low 30010 at 306.
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Write(304, 0), Write(306, 30010)}));
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// A channel 1 high part travels as one data byte: a value that needs more is refused
// before anything is written, where channel 2's millivolt word takes it.
TEST_F(MapleCalibration, AValueTheDeviceWordsCannotHoldIsRefusedUnwritten)
{
    SettingMapleCalibrateDlg& page = Page(QStringLiteral("MPL-U22"));
    struct Case {
        CSetObjProcess* point;
        const char* text;
        QList<DeviceFields> writes;  // none: refused
    };
    const Case cases[] = {
        {&page.caliMVCH1, "16776959", {Write(312, 255), Write(314, 65534)}},  // 255 x 65535 + 65534
        {&page.caliMVCH1, "16776960", {}},                                     // high part 256
        {&page.caliRtdCH1, "167769.60", {}},
        {&page.caliMVCH1, "-1", {}},
        {&page.caliMVCH2, "16776960", {Write(316, 256), Write(318, 0)}},
        {&page.cali20mACH1, "65.536", {}},                                     // 65536 µA
        {&page.cali20mACH1, "65.535", {Write(322, 65535), Frame(13, kStepEnd)}},
    };
    for (const Case& c : cases) {
        Show(*c.point, QString::fromLatin1(c.text));
        messages.Clear();
        TakeRequests();
        EXPECT_EQ(c.point->SaveValue(&manager), !c.writes.isEmpty()) << c.text;
        EXPECT_EQ(TakeRequests(), c.writes) << c.text;
        // Each refusal shows exactly one message, and a save that succeeds shows none.
        EXPECT_EQ(messages.Texts().size(), c.writes.isEmpty() ? 1 : 0) << c.text;
    }
    Show(page.caliMVCH1, QStringLiteral("16776960"));
    messages.Clear();
    page.caliMVCH1.SaveValue(&manager);
    // Only the single refusal from the save just made is shown.
    EXPECT_EQ(messages.Texts(),
              QStringList{QStringLiteral("error|16776960 cannot be stored in the device (0~16776959), please re-calibrate")});
}

TEST_F(MapleCalibration, OutputPointsDriveTheirCodeAndStoreMicroamperesOfTheRange)
{
    // Drive codes by supply: 2080/10500, loop-powered 2530/12560.
    SettingMapleCalibrateDlg& loopPowered = Page(QStringLiteral("MPL-T11L"));
    // The 4 mA point drives its code and then empties the box, whatever text it held before.
    Show(loopPowered.cali4mACH1, QStringLiteral("4.001"));
    EXPECT_TRUE(loopPowered.cali4mACH1.Calibrate(&manager));
    EXPECT_TRUE(loopPowered.cali4mACH1.valueEdit->text().isEmpty());
    EXPECT_TRUE(loopPowered.cali20mACH1.Calibrate(&manager));
    // Command 12 sends the drive code: 2530 at 320 and 12560 at 322 for this loop-powered model.
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Frame(12, 320, 2530), Frame(12, 322, 12560)}));

    SettingMapleCalibrateDlg& page = Page(QStringLiteral("MPL-R12A"));
    EXPECT_TRUE(page.cali4mACH2.Calibrate(&manager));
    EXPECT_TRUE(page.cali20mACH2.Calibrate(&manager));
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Frame(12, 288, 2080), Frame(12, 290, 10500)}));

    // The range combo names the points and says in which unit the value is typed.
    struct Case {
        int range;
        const char* caption4mA;
        const char* caption20mA;
        const char* typed;
        uint16_t stored;
    };
    // Range 1 stores four times the volts (5.000 V gives 20000 µA), range 2 stores about twice the
    // volts, and range 0 stores microamperes directly.
    const Case cases[] = {
        {1, "CH2:1V", "CH2:5V", "5.000", 20000},
        {2, "CH2:2V", "CH2:10V", "10.0019", 20002},
        {0, "CH2:4mA", "CH2:20mA", "20.005", 20005},
    };
    for (const Case& c : cases) {
        page.rangeComboCH2->setCurrentIndex(c.range);
        EXPECT_EQ(page.cali4mACH2.actionButton->text(), QString::fromUtf8(c.caption4mA));
        EXPECT_EQ(page.cali20mACH2.actionButton->text(), QString::fromUtf8(c.caption20mA));
        EXPECT_EQ(page.cali20mACH1.actionButton->text(), QStringLiteral("CH1：20mA")) << "channel 1 keeps its range";
        Show(page.cali20mACH2, QString::fromLatin1(c.typed));
        EXPECT_TRUE(page.cali20mACH2.SaveValue(&manager));
        EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Write(290, c.stored), Frame(13, kStepEnd)})) << c.typed;
    }
    // A single-output Aducm361 keeps its 4 mA value at 288.
    SettingMapleCalibrateDlg& single = Page(QStringLiteral("MPL-R11"));
    Model().solutionMCU = QStringLiteral("Aducm361");
    Show(single.cali4mACH1, QStringLiteral("4.000"));
    EXPECT_TRUE(single.cali4mACH1.SaveValue(&manager));
    // The value goes to 288, where the other cases of channel 1 use 320.
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Write(288, 4000), Frame(13, kStepEnd)}));
}

// The limits of an output point are in mA; a value typed in volts is checked against the
// limits in volts (a quarter for 1 to 5 V, a half for 2 to 10 V).
TEST_F(MapleCalibration, OutputLimitsFollowTheRange)
{
    SettingMapleCalibrateDlg& page = Page(QStringLiteral("MPL-R11"));  // 20 mA limits 19..21
    struct Case {
        int range;
        const char* typed;
        bool asks;
    };
    const Case cases[] = {
        {0, "21.000", false}, {0, "21.001", true}, {1, "5.25", false}, {1, "5.26", true}, {1, "4.75", false},
        {2, "10.5", false},   {2, "9.49", true},
    };
    for (const Case& c : cases) {
        page.rangeComboCH1->setCurrentIndex(c.range);
        page.cali20mACH1.valueEdit->setText(QString::fromLatin1(c.typed));
        page.cali20mACH1.ScreenToValue();
        messages.Clear();
        // The queued No makes CheckCaliLimit return false whenever it asks.
        messages.QueueAnswers({MsgAnswer::No});
        EXPECT_EQ(page.cali20mACH1.CheckCaliLimit(), !c.asks) << c.range << " " << c.typed;
        EXPECT_EQ(messages.Texts().size(), c.asks ? 1 : 0) << c.range << " " << c.typed;
    }
    // Messages are cleared on each pass, so only the question from the last case (2, 9.49)
    // remains.
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Info|Calibration Beyond The Preset Range:9.50-10.50,Continue?")});
}

TEST_F(MapleCalibration, ReadBacksReadTheirChannelOrShowNotApplicable)
{
    SettingMapleCalibrateDlg& page = Page(QStringLiteral("MPL-U22"));
    // 11050 / 100 gives 110.50.
    SetCell(376, 11050);  // channel 2 resistance, Ω x 100
    // (14000 - 15000) / 100 gives -10.00.
    SetCell(380, 14000);  // channel 2 millivolts x 100 + 15000
    struct Case {
        CConfigObjProcess* variable;
        const char* inputType;
        const char* processor;
        const char* text;
        QList<DeviceFields> reads;
    };
    const Case cases[] = {
        {&page.getValueRtdCH1, "UniV", "C8051F350", "109.73", {Frame(2, 378)}},
        {&page.getValueRtdCH2, "UniV", "C8051F350", "110.50", {Frame(2, 376)}},
        {&page.getValueMVCH1, "UniV", "C8051F350", "1.00", {Frame(2, 382)}},
        {&page.getValueMVCH2, "UniV", "C8051F350", "-10.00", {Frame(2, 380)}},
        {&page.getValueMVCH2, "TC", "C8051F350", "禁用", {}},  // two thermocouple inputs
        {&page.getValueMVCH1, "RTD", "C8051F350", "禁用", {}},
        {&page.getValueRtdCH1, "mV", "C8051F350", "禁用", {}},
        // 1 x 65536 + 17664 = 25 ℃ in 1/256 above -300 ℃; the Aducm361 keeps the words the other way
        {&page.getValueCJCCH1, "UniV", "C8051F350", "25.00", {Frame(2, 366), Frame(2, 368)}},
        {&page.getValueCJCCH1, "UniV", "Aducm361", "4521684.00", {Frame(2, 366), Frame(2, 368)}},
        {&page.getValueCJCCH2, "UniV", "C8051F350", "禁用", {}},
        {&page.getValueCJCCH1, "RTD", "C8051F350", "禁用", {}},
        {&page.getValueOutCH2, "UniV", "C8051F350", "12.000", {Frame(2, 258)}},
        {&page.getAD1CH2, "UniV", "C8051F350", "16150.00", {Frame(2, 264)}},
    };
    for (const Case& c : cases) {
        // Input type and processor are set before each upload, so one page covers every
        // combination.
        Model().inputType = QString::fromLatin1(c.inputType);
        Model().solutionMCU = QString::fromLatin1(c.processor);
        EXPECT_TRUE(c.variable->Upload(&manager));
        EXPECT_EQ(c.variable->valueText, QString::fromUtf8(c.text)) << qPrintable(c.variable->keyName);
        // Variables that show the fixed text make no request at all.
        EXPECT_EQ(TakeRequests(), c.reads) << qPrintable(c.variable->keyName);
    }
    // A model with one input reads channel 1 where channel 2 has nothing of its own.
    SettingMapleCalibrateDlg& oneInput = Page(QStringLiteral("MPL-R12A"));
    EXPECT_TRUE(oneInput.getValueRtdCH2.Upload(&manager));
    EXPECT_TRUE(oneInput.getAD2CH2.Upload(&manager));
    // The channel 2 variables read channel 1's addresses 378 and 360.
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Frame(2, 378), Frame(2, 360)}));
}

// The technician's road: the resistance button empties the box, waits, measures; a failed
// measurement puts the old value back. Then Save writes the ticked points in page order.
TEST_F(MapleCalibration, ButtonsAndSaveOfAWholePage)
{
    SettingMapleCalibrateDlg& page = Page(QStringLiteral("MPL-R11"));
    // The click empties the box, pauses 500 ms, and measures with its 1500 ms settling pause.
    page.caliRtdCH1.actionButton->click();
    EXPECT_EQ(page.caliRtdCH1.valueEdit->text(), QStringLiteral("300.09"));
    EXPECT_EQ(pauses, (QList<int>{500, 1500}));
    SetLive(u"rtd-ad2-ch1", 0);  // no usable divisor
    page.caliRtdCH1.actionButton->click();
    // The failed measurement restores the value from before the click and leaves code 6145 on the
    // device.
    EXPECT_EQ(page.caliRtdCH1.valueEdit->text(), QStringLiteral("300.09"));
    EXPECT_EQ(Cell(kYearAndGraduation), kPt100InYear2024);

    // The click drives the 4 mA code; the values are then typed straight into the boxes, and Save
    // reads them from the screen.
    page.cali4mACH1.actionButton->click();
    page.cali4mACH1.valueEdit->setText(QStringLiteral("4.002"));
    page.cali20mACH1.valueEdit->setText(QStringLiteral("19.998"));
    messages.Clear();
    TakeRequests();
    page.saveButton->click();
    // Ticked points are written in page order: 300.09 as high 0 at 296 and low 30009 at 298, then
    // 4002 and 19998, each followed by command 13.
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Write(296, 0), Write(298, 30009), Write(320, 4002),
                                                   Frame(13, kStepEnd), Write(322, 19998), Frame(13, kStepEnd)}));
    EXPECT_EQ(Cell(298), 30009);
    EXPECT_EQ(Cell(322), 19998);
    EXPECT_TRUE(messages.Texts().isEmpty());
    // A point marks itself as written after a successful save.
    EXPECT_TRUE(page.cali20mACH1.markCtrl->isVisibleTo(&page));

    // The toggle of the points clears first, as the flag starts set.
    page.selectPointsButton->click();
    EXPECT_EQ(page.selectPointsButton->text(), QStringLiteral("全部选中"));
    EXPECT_FALSE(page.caliRtdCH1.labelCheck->isChecked());
    page.selectPointsButton->click();
    EXPECT_EQ(page.selectPointsButton->text(), QStringLiteral("全不选"));
}

// The fixed output drives a code worked out from the stored output calibration; a stored
// calibration that turns the scale round, or a current whose code a word cannot hold, is
// refused instead of driving a wrapped code.
TEST_F(MapleCalibration, FixedOutputRefusesCodesTheStoredCalibrationCannotGive)
{
    SettingMapleCalibrateDlg& page = Page(QStringLiteral("MPL-R11"));
    const QString reversed = QStringLiteral("error|The stored 20mA output value is below the 4mA value, please calibrate "
                                            "the output first");
    const QString beyond = QStringLiteral("error|The output code of this current is beyond 0~65535, please check the "
                                          "output calibration");
    struct Case {
        uint16_t stored4mA;
        uint16_t stored20mA;
        const char* current;
        std::optional<uint16_t> code;  // none: refused with `refusal`
        QString refusal;
    };
    const Case cases[] = {
        {4000, 20000, "12", 6290, {}},  // 2080 + 8420 x 8000 / 16000
        {4000, 3000, "12", std::nullopt, reversed},
        {4000, 4100, "22", std::nullopt, beyond},  // 2080 + 84.2 x 18000
        {4000, 4100, "3", std::nullopt, beyond},   // below 0
        {4000, 4100, "4.05", 6290, {}},
    };
    for (const Case& c : cases) {
        SetCell(320, c.stored4mA);
        SetCell(322, c.stored20mA);
        page.fixedOutput->currentEdit->setText(QString::fromLatin1(c.current));
        messages.Clear();
        TakeRequests();
        page.fixedOutput->outputButton->click();
        // The fixed output first reads both stored values, and drives with command 12 at 511 only
        // when the code is acceptable.
        QList<DeviceFields> expected{Frame(2, 320), Frame(2, 322)};
        if (c.code)
            expected << Frame(12, kStepEnd, *c.code);
        EXPECT_EQ(TakeRequests(), expected) << c.stored20mA << " " << c.current;
        EXPECT_EQ(messages.Texts(), c.code ? QStringList{} : QStringList{c.refusal}) << c.stored20mA << " " << c.current;
    }
}

// A single-output Aducm361 keeps its 4 mA value at 288 and its 20 mA value at 322. The fixed
// output drives through the two values the save stored there, not through 290, which holds
// nothing this device uses.
TEST_F(MapleCalibration, FixedOutputOfASingleOutputAducmDrivesThroughWhatItsSaveStored)
{
    // Replaces the default device with a one-output Aducm361, so that the cells at 288 and 322 are
    // real.
    PlugDevice(std::make_unique<MapleFamily>(MapleFamily::kOneInOneOut, MapleFamily::Processor::Aducm361));
    SettingMapleCalibrateDlg& page = Page(QStringLiteral("MPL-R11"));
    Model().solutionMCU = QStringLiteral("Aducm361");
    ASSERT_EQ(page.fixedOutput->channelCombo, nullptr);
    Show(page.cali4mACH1, QStringLiteral("3.990"));
    Show(page.cali20mACH1, QStringLiteral("20.010"));
    ASSERT_TRUE(page.cali4mACH1.SaveValue(&manager));
    ASSERT_TRUE(page.cali20mACH1.SaveValue(&manager));
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Write(288, 3990), Frame(13, kStepEnd), Write(322, 20010),
                                                   Frame(13, kStepEnd)}));
    // The later drive code would differ if the fixed output read 290 instead of 322.
    ASSERT_NE(Cell(290), 20010) << "the device keeps something else at 290";

    page.fixedOutput->currentEdit->setText(QStringLiteral("12"));
    page.fixedOutput->outputButton->click();
    // 2080 + 8420 x (12000 - 3990) / (20010 - 3990)
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Frame(2, 288), Frame(2, 322), Frame(12, kStepEnd, 6290)}));
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();
    ASSERT_TRUE(page.getValueOutCH1.Upload(&manager));
    // The read-back confirms that the device drives the 12 mA that was asked for.
    EXPECT_EQ(page.getValueOutCH1.valueText, QStringLiteral("12.000")) << "the device drives what was asked for";
}
