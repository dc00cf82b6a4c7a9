/*
 * Tests the Rowan calibration page against the simulator's Rowan family wrapped in a recording
 * family, so every request the page sends can be taken and compared. SetUp installs the family and
 * a model with the Rowan calibration binding and 20 mA/4 mA limits. It then builds the page and
 * drops the requests made during construction. The tests cover the point and read-back layout and
 * reading input points from the device. They also cover the one command shared by all output
 * points, saving ticked points as float writes each followed by a commit, the limit prompt, and
 * how read-back codes and currents are shown.
 */
#include "CalibrationFixture.h"

#include "CColorButton.h"
#include "CConfigXmlData.h"
#include "CedarFamily.h"
#include "Language.h"
#include "RowanFamily.h"
#include "SetRowanCalibrateDlg.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

namespace {

// The simulator's Rowan isolator (recorded) and a Rowan model with the demo's limits.
class RowanCalibration : public CalibrationFixture {
protected:
    void SetUp() override
    {
        CalibrationFixture::SetUp();
        // Runs in the engine's context; m_rowan keeps a raw pointer to the family before ownership
        // moves into the recording wrapper, so tests can set live values later.
        line.WithEngine([this](DeviceEngine& engine) {
            auto rowan = std::make_unique<RowanFamily>();
            m_rowan = rowan.get();
            engine.SetFamily(std::make_unique<RecordingFamily>(std::move(rowan)));
        });
        // The model is put in place before the page is built, so the page sees the Rowan binding
        // and these limits.
        ModelVersionRecord model;
        model.typeDlgSetCalibrate = QStringLiteral("SetCalibrate_Rowan");
        model.seiralPortType = QStringLiteral("COMforCedar");
        SBirchBlock& limits = model.SBirch;
        // Input limits are whole numbers; the prompt in IntegerInputLimitsOfTheModel still shows
        // them as 19.00-21.00.
        limits.CaliLimitInput20mAMax = 21;
        limits.CaliLimitInput20mAMin = 19;
        limits.CaliLimitOutput20mAMax = 21.0;
        limits.CaliLimitOutput20mAMin = 19.0;
        limits.CaliLimitOutput4mAMax = 4.2;
        limits.CaliLimitOutput4mAMin = 3.8;
        ConfigData().currentModel = model;
        m_page = std::make_unique<SetRowanCalibrateDlg>(&manager, &mainWindow);
        // Discards requests sent while the page was built, so each test sees only its own.
        TakeRequests();
    }

    void TearDown() override
    {
        // The page goes before the fixture tears down the manager and window it uses.
        m_page.reset();
        CalibrationFixture::TearDown();
    }

    SetRowanCalibrateDlg& Page() { return *m_page; }

    // Unticks every point through CheckPoints(false), then ticks just the listed ones, so a save
    // covers only them.
    void TickOnly(std::initializer_list<CSetObjProcess*> points)
    {
        Page().CheckPoints(Page().pointsInfo, false);
        for (CSetObjProcess* point : points)
            point->labelCheck->setChecked(true);
    }

    // Keeps writes and commits only; reads issued by a save are filtered out with IsRead.
    QList<DeviceFields> TakeWrites()
    {
        QList<DeviceFields> writes = TakeRequests();
        writes.removeIf(IsRead);
        return writes;
    }

    // Sets a live float by name in the engine's context; the ASSERT fails the test when the family
    // does not know the name.
    void SetMeasured(const char16_t* name, float milliamperes)
    {
        line.WithEngine([&](DeviceEngine&) { ASSERT_TRUE(m_rowan->SetLiveValue(name, FloatBits(milliamperes))); });
    }

private:
    RowanFamily* m_rowan = nullptr;  // owned by the engine
    std::unique_ptr<SetRowanCalibrateDlg> m_page;
};

} // namespace

TEST_F(RowanCalibration, PageLayout)
{
    SetRowanCalibrateDlg& page = Page();
    QStringList keys;
    QStringList captions;
    for (const CSetObjProcess* point : page.pointsInfo.points) {
        keys << point->keyName;
        captions << point->actionButton->text();
        EXPECT_TRUE(point->labelCheck->isChecked()) << qPrintable(point->keyName);
    }
    // Points come in table order: three input 20 mA points, then a 20 mA and a 4 mA output point
    // per channel, all ticked at the start.
    EXPECT_EQ(keys, (QStringList{"CalibInput20mACH1", "CalibInput20mACH2", "CalibInput20mACH3", "CalibOutput20mACH1",
                                 "CalibOutput4mACH1", "CalibOutput20mACH2", "CalibOutput4mACH2", "CalibOutput20mACH3",
                                 "CalibOutput4mACH3"}));
    EXPECT_EQ(captions, (QStringList{"CH1:20mA", "CH2:20mA", "CH3:20mA", "CH1:20mA", "CH1:4mA", "CH2:20mA", "CH2:4mA",
                                     "CH3:20mA", "CH3:4mA"}));
    // Nine read-back variables, no fixed-output panel, and both select buttons show the
    // select-none caption.
    EXPECT_EQ(page.variablesInfo.variables.size(), 9);
    EXPECT_EQ(page.fixedOutput, nullptr);
    EXPECT_EQ(page.selectPointsButton->text(), QStringLiteral("全不选"));
    EXPECT_EQ(page.selectVariablesButton->text(), QStringLiteral("全不选"));
}

TEST_F(RowanCalibration, InputPointsShowWhatTheDeviceMeasures)
{
    SetRowanCalibrateDlg& page = Page();
    // Only CH2's live value changes; CH1 and CH3 keep the simulator's values, 20.003 and 20.001.
    SetMeasured(u"input-ch2", 20.4f);
    // This typed 1 is replaced by the reading, so the box shows what the device measured.
    page.calibInput20mACH2.valueEdit->setText(QStringLiteral("1"));
    for (CSetObjProcess* point : {static_cast<CSetObjProcess*>(&page.calibInput20mACH1), static_cast<CSetObjProcess*>(&page.calibInput20mACH2),
                                  static_cast<CSetObjProcess*>(&page.calibInput20mACH3)})
        point->actionButton->click();
    // Each input point costs one read, at 232, 236 and 240, four addresses apart.
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Request(32, 232), Request(32, 236), Request(32, 240)}));
    EXPECT_EQ(page.calibInput20mACH1.valueEdit->text(), QStringLiteral("20.003"));
    EXPECT_EQ(page.calibInput20mACH2.valueEdit->text(), QStringLiteral("20.400"));
    EXPECT_EQ(page.calibInput20mACH3.valueText, QStringLiteral("20.001"));

    // A failed read leaves the box empty, not with the value before.
    Control(QStringLiteral("fault no-reply"));
    page.calibInput20mACH1.actionButton->click();
    Control(QStringLiteral("fault none"));
    EXPECT_TRUE(page.calibInput20mACH1.valueEdit->text().isEmpty());
    EXPECT_EQ(messages.Texts().size(), 1);
}

TEST_F(RowanCalibration, EveryOutputPointDrivesAllOutputsWithOneCommand)
{
    SetRowanCalibrateDlg& page = Page();
    // Clicking an output point clears its typed value and its text.
    page.calibOutput4mACH3.valueEdit->setText(QStringLiteral("3.9"));
    for (CSetObjProcess* point : {static_cast<CSetObjProcess*>(&page.calibOutput4mACH1), static_cast<CSetObjProcess*>(&page.calibOutput4mACH2),
                                  static_cast<CSetObjProcess*>(&page.calibOutput4mACH3)})
        point->actionButton->click();
    // Every 4 mA point sends the identical Request(55, 0), whichever channel it belongs to.
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Request(55, 0), Request(55, 0), Request(55, 0)}));
    EXPECT_TRUE(page.calibOutput4mACH3.valueEdit->text().isEmpty());
    EXPECT_TRUE(page.calibOutput4mACH3.valueText.isEmpty());

    // The device drives its three outputs: the read-back shows each at 4 mA, then 20 mA.
    for (CConfigObjProcess* output : {static_cast<CConfigObjProcess*>(&page.getValueOutputCH1), static_cast<CConfigObjProcess*>(&page.getValueOutputCH2),
                                      static_cast<CConfigObjProcess*>(&page.getValueOutputCH3)}) {
        // Reading each output back confirms the one command set all three to 4 mA; a 20 mA point
        // then moves CH3 as well.
        ASSERT_TRUE(output->Upload(&manager));
        EXPECT_EQ(output->valueText, QStringLiteral("4.000")) << qPrintable(output->keyName);
    }
    page.calibOutput20mACH2.actionButton->click();
    ASSERT_TRUE(page.getValueOutputCH3.Upload(&manager));
    EXPECT_EQ(page.getValueOutputCH3.valueText, QStringLiteral("20.000"));
}

TEST_F(RowanCalibration, SavedValuesAreWrittenAsFloatsAndCommitted)
{
    SetRowanCalibrateDlg& page = Page();
    // With only CH3's 20 mA output ticked, the save is one float write at 120 and a commit.
    TickOnly({&page.calibOutput20mACH3});
    page.calibOutput20mACH3.valueEdit->setText(QStringLiteral("20.005"));
    EXPECT_TRUE(page.CheckAndSave());
    EXPECT_EQ(TakeWrites(), (QList<DeviceFields>{FloatWrite(120, 20.005f), Commit()}));
    EXPECT_FLOAT_EQ(DeviceFloat(120), 20.005f);

    // A whole calibration: every point measured or typed, then saved in table order.
    TickOnly({&page.calibInput20mACH1, &page.calibInput20mACH2, &page.calibInput20mACH3, &page.calibOutput20mACH1,
              &page.calibOutput4mACH1, &page.calibOutput20mACH2, &page.calibOutput4mACH2, &page.calibOutput20mACH3,
              &page.calibOutput4mACH3});
    // Clicking every point reads the three inputs from the device and clears the output boxes,
    // which are typed below.
    for (CSetObjProcess* point : page.pointsInfo.points)
        point->actionButton->click();
    const char* typed[] = {"19.990", "4.010", "20.020", "3.990", "19.980", "4.000"};
    // Output points start at index 3 of pointsInfo, so typed[i] goes to point 3 + i.
    for (int i = 0; i < 6; ++i)
        page.pointsInfo.points[3 + i]->valueEdit->setText(QString::fromLatin1(typed[i]));
    TakeRequests();
    EXPECT_TRUE(page.CheckAndSave());
    EXPECT_TRUE(messages.Texts().isEmpty());
    const QList<DeviceFields> writes = TakeWrites();
    QList<DeviceFields> expected;
    // Table order: inputs at 96, 100, 104 with the measured values, then each channel's 20 mA and
    // 4 mA outputs at 40/36, 112/108 and 120/116, so addresses are not ascending.
    const std::pair<uint16_t, float> stored[] = {{96, 20.003f}, {100, 19.998f}, {104, 20.001f}, {40, 19.99f}, {36, 4.01f},
                                                 {112, 20.02f}, {108, 3.99f},   {120, 19.98f},  {116, 4.0f}};
    for (const auto& [address, value] : stored)
        expected << FloatWrite(address, value) << Commit();
    EXPECT_EQ(writes, expected);
    EXPECT_FLOAT_EQ(DeviceFloat(104), 20.001f);
}

TEST_F(RowanCalibration, IntegerInputLimitsOfTheModel)
{
    SetRowanCalibrateDlg& page = Page();
    // 18.5 mA is below the input minimum of 19.
    SetMeasured(u"input-ch1", 18.5f);
    TickOnly({&page.calibInput20mACH1});
    page.calibInput20mACH1.actionButton->click();
    TakeRequests();
    // Answering No to the out-of-range prompt cancels the save, so no write reaches the device.
    messages.QueueAnswers({MsgAnswer::No});
    EXPECT_FALSE(page.CheckAndSave());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Info|Calibration Beyond The Preset Range:19.00-21.00,Continue?")});
    EXPECT_TRUE(TakeWrites().isEmpty());
}

TEST_F(RowanCalibration, ReadBackShowsCodesAndCurrents)
{
    SetRowanCalibrateDlg& page = Page();
    // Fills the cells the nine read-back variables read, in dword, float and single-cell widths.
    for (const char* command : {"set 220 1234 dword", "set 217 1", "set 224 0xFFFFFFFE dword", "set 218 0",
                                "set 228 40000 dword", "set 248 19.9996 float", "set 276 3.5 float"})
        Control(QString::fromLatin1(command));
    // Ticks every variable so UploadVariables reads all nine.
    page.CheckVariables(page.variablesInfo, true);

    EXPECT_TRUE(page.UploadVariables());
    QStringList shown;
    for (const CConfigObjProcess* variable : page.variablesInfo.variables)
        shown << variable->editCtrl->text();
    // Codes appear as signed numbers, such as -1234 and -2. Currents have three decimals, so
    // 19.9996 shows as 20.000.
    EXPECT_EQ(shown, (QStringList{"-1234", "-2", "40000", "12.000", "20.000", "12.000", "12.000", "12.000", "3.500"}));
}
