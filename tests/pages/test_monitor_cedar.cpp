/*
 * Exercises the monitor value pages of the Cedar and Larch transmitter families against the
 * calibration fixture's simulated transmitter. It covers the rows each input type builds, the
 * select-all toggles, read-backs and their texts, and unticking after a failed poll. It also
 * covers the range buttons, saving a range with a commit after each end, and the range checks that
 * refuse before anything is sent. The fixture records every pause, puts a Pt100 sensor type into
 * the shared configuration data the range checks read, and swaps the simulated family between
 * Cedar and Larch. Tests drain the recorded requests with TakeRequests before the step whose
 * traffic they compare.
 */
#include "CalibrationFixture.h"

#include "CColorButton.h"
#include "CConfigXmlData.h"
#include "CedarFamily.h"
#include "LarchFamily.h"
#include "MonitCedarValueDlg.h"
#include "MonitLarchValueDlg.h"
#include "PauseSeam.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <memory>

// The monitor value pages of the two Cedar-protocol transmitter families, against the
// simulated Cedar (or Larch) transmitter.
namespace {

class CedarMonitor : public CalibrationFixture {
protected:
    void SetUp() override
    {
        CalibrationFixture::SetUp();
        // Records each pause's length in milliseconds. The previous handler is kept so TearDown
        // can restore it.
        m_previousPause = SetPauseHandler([this](int ms) { pauses << ms; });
        UseSensorType(Pt100());
    }
    void TearDown() override
    {
        SetPauseHandler(m_previousPause);
        // The sensor type lives in the shared configuration data and survives a model change, so
        // it is cleared here for the next test.
        ConfigData().currentModel.currentGraduationCedar = GraduationRecord{};
        CalibrationFixture::TearDown();
    }

    // Pt100 runs from -200 to 850 ℃. rangeMin is the smallest span a saved range may have, 10
    // unless a case asks for another.
    static GraduationRecord Pt100(float rangeMin = 10)
    {
        GraduationRecord record;
        record.strDisplay = QStringLiteral("Pt100");
        record.unit = QStringLiteral("℃");
        record.max = 850;
        record.min = -200;
        record.rangeMin = rangeMin;
        return record;
    }
    // What the configuration page leaves for the range checks (kept over a model change).
    static void UseSensorType(const GraduationRecord& record) { ConfigData().currentModel.currentGraduationCedar = record; }
    // Replaces the simulated family inside the running engine, wrapped in RecordingFamily so that
    // requests keep being recorded.
    template <class Family>
    void UseFamily()
    {
        line.WithEngine([](DeviceEngine& engine) {
            engine.SetFamily(std::make_unique<RecordingFamily>(std::make_unique<Family>()));
        });
    }
    void UseLarch() { UseFamily<LarchFamily>(); }
    static QStringList Keys(const MyMoniValueDlgST& page)
    {
        QStringList keys;
        for (const CConfigObjProcess* variable : page.variablesInfo.variables)
            keys << variable->keyName;
        return keys;
    }
    static void TickAll(MyMoniValueDlgST& page) { page.CheckVariables(page.variablesInfo, true); }
    // Point 0 is the upper end and point 1 the lower, the order the range rows are built in.
    static void SetRange(MyMoniValueDlgST& page, const char* upper, const char* lower)
    {
        page.pointsInfo.points.at(0)->valueEdit->setText(QString::fromUtf8(upper));
        page.pointsInfo.points.at(1)->valueEdit->setText(QString::fromUtf8(lower));
    }

    QList<int> pauses;

private:
    PauseHandler m_previousPause;
};

} // namespace

// Cedar has a diagnosis row before the alarm, which Larch lacks. TC adds the millivolt and
// cold-junction rows to the RTD set.
TEST_F(CedarMonitor, RowsFollowTheInputType)
{
    struct Case {
        const char* inputType;
        QStringList cedar;
        QStringList larch;
    };
    const Case cases[] = {
        {"RTD",
         {"GetValueDiagnosis", "GetValueAlarm", "GetValuePV", "GetValueRtd", "GetValueOut"},
         {"GetValueAlarm", "GetValuePV", "GetValueRtd", "GetValueOut"}},
        {"TC",
         {"GetValueDiagnosis", "GetValueAlarm", "GetValuePV", "GetValueRtd", "GetValueMV", "GetValueCJC", "GetValueOut"},
         {"GetValueAlarm", "GetValuePV", "GetValueRtd", "GetValueMV", "GetValueCJC", "GetValueOut"}},
    };
    for (const Case& c : cases) {
        UseModel(QString::fromLatin1(c.inputType));
        MonitCedarValueDlg cedar(&manager, &mainWindow);
        MonitLarchValueDlg larch(&manager, &mainWindow);
        EXPECT_EQ(Keys(cedar), c.cedar) << c.inputType;
        EXPECT_EQ(Keys(larch), c.larch) << c.inputType;
        for (const MyMoniValueDlgST* page : {static_cast<MyMoniValueDlgST*>(&cedar), static_cast<MyMoniValueDlgST*>(&larch)}) {
            QStringList points;
            // Both range points start ticked and editable with input kind 3, while every read-back
            // row starts unticked and disabled.
            for (const CSetObjProcess* point : page->pointsInfo.points) {
                points << point->keyName + QLatin1Char(':') + point->actionButton->text();
                EXPECT_TRUE(point->labelCheck->isChecked());
                EXPECT_TRUE(point->valueEdit->isEnabled());
                EXPECT_EQ(point->inputKind, 3);
            }
            EXPECT_EQ(points, (QStringList{"CaliTemUpper:量程上限", "CaliTemLower:量程下限"}));
            for (const CConfigObjProcess* variable : page->variablesInfo.variables) {
                EXPECT_FALSE(variable->labelCheck->isChecked());
                EXPECT_FALSE(variable->editCtrl->isEnabled());
            }
        }
        EXPECT_EQ(cedar.getValueDiagnosis.labelCheck->text(), QStringLiteral("诊断状态"));
        EXPECT_EQ(cedar.saveButton->text(), QStringLiteral("保存校准值")) << "Chinese also in English";
    }
    EXPECT_TRUE(TakeRequests().isEmpty()) << "building the pages talks to nobody";
}

TEST_F(CedarMonitor, SelectAllTogglesStartFromTheirOwnFlags)
{
    // Cedar's flag starts clear: the first click ticks everything; Larch's starts set.
    struct Case {
        bool* flag;
        bool atStart;
        bool tickedAfterFirstClick;
        const char* captionAfterFirstClick;
        const char* captionAfterSecondClick;
    };
    const Case cases[] = {
        {&MonitCedarValueDlg::s_selectAllVariables, false, true, "全部选中", "全不选"},
        {&MonitLarchValueDlg::s_selectAllVariables, true, false, "全不选", "全部选中"},
    };
    MonitCedarValueDlg cedar(&manager, &mainWindow);
    MonitLarchValueDlg larch(&manager, &mainWindow);
    // The same two pages, seen through the base that holds the variable lists and the base that
    // holds the toggle button.
    MyMoniValueDlgST* pages[] = {&cedar, &larch};
    MonitorValuePage* layouts[] = {&cedar, &larch};
    for (int i = 0; i < 2; ++i) {
        const Case& c = cases[i];
        // The flags are static, so each page starts from whatever its flag holds. Two clicks leave
        // the flag as found for later tests.
        ASSERT_EQ(*c.flag, c.atStart);
        QPushButton* toggle = layouts[i]->selectVariablesButton;
        // Both captions start the same although the flags differ, so the caption alone does not
        // show the tick state.
        EXPECT_EQ(toggle->text(), QStringLiteral("全部选中"));
        toggle->click();
        EXPECT_EQ(pages[i]->variablesInfo.variables.at(0)->labelCheck->isChecked(), c.tickedAfterFirstClick);
        EXPECT_EQ(toggle->text(), QString::fromUtf8(c.captionAfterFirstClick));
        toggle->click();
        EXPECT_EQ(toggle->text(), QString::fromUtf8(c.captionAfterSecondClick));
        EXPECT_EQ(*c.flag, c.atStart) << "two clicks: where the program started";
    }
}

TEST_F(CedarMonitor, CedarReadBacksShowTheMonitorTexts)
{
    UseModel(QStringLiteral("TC"));
    MonitCedarValueDlg page(&manager, &mainWindow);
    TickAll(page);
    // Words at 166 and 164 and floats at the five value addresses, in the row order of a TC page.
    for (const char* command : {"set 166 48 word", "set 164 7 word", "set 134 25.5 float", "set 130 2.25 float",
                                "set 150 4.096 float", "set 146 23.125 float", "set 154 12.0004 float"})
        Control(QString::fromLatin1(command));
    // Drops the requests of the setup commands so that only the poll is compared.
    TakeRequests();
    page.UploadVariables();
    QStringList shown;
    for (const CConfigObjProcess* variable : page.variablesInfo.variables)
        shown << variable->editCtrl->text();
    // Alarm 7 is a computing fault to the monitor, a cold-junction overflow to the calibration page.
    EXPECT_EQ(shown, (QStringList{"从机内部存在诊断未进行", "计算故障", "25.500", "2.250", "4.096", "23.125", "12.000"}));
    // One request per ticked row, in row order: Request(22, …) for the two word rows and
    // Request(32, …) for the five float rows. Floats are shown with three decimals, so 12.0004
    // reads 12.000.
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Request(22, 166), Request(22, 164), Request(32, 134), Request(32, 130),
                                                   Request(32, 150), Request(32, 146), Request(32, 154)}));
    // Alarm code 11 has no monitor text and shows 未知.
    Control(QStringLiteral("set 164 11 word"));
    page.UploadVariables();
    EXPECT_EQ(page.getValueAlarm.editCtrl->text(), QStringLiteral("未知"));
}

TEST_F(CedarMonitor, FailedPollUnticksTheReadBackGroup)
{
    MonitCedarValueDlg page(&manager, &mainWindow);
    TickAll(page);
    TakeRequests();
    Control(QStringLiteral("fault no-reply"));
    page.UploadVariables();
    for (const CConfigObjProcess* variable : page.variablesInfo.variables) {
        EXPECT_FALSE(variable->labelCheck->isChecked()) << variable->keyName.toStdString();
        EXPECT_FALSE(variable->editCtrl->isEnabled());
    }
    const QList<DeviceFields> requests = TakeRequests();
    // Every request went to 166, the first row's address, so any repeats were of that one read.
    ASSERT_FALSE(requests.isEmpty());
    for (const DeviceFields& request : requests)
        EXPECT_EQ(request.address, 166) << "nothing is read after the first failure";
    Control(QStringLiteral("fault none"));
    page.UploadVariables();
    EXPECT_TRUE(TakeRequests().isEmpty()) << "polling rests until the user ticks values again";
}

TEST_F(CedarMonitor, RangeButtonsTakeTheMeasuredValueAndTheRangeUnit)
{
    MonitCedarValueDlg cedar(&manager, &mainWindow);
    Control(QStringLiteral("set 134 37.25 float"));
    TakeRequests();
    // The upper button reads the value at 134 once, after one 500 ms pause, and shows it with
    // three decimals.
    cedar.caliTemUpper.actionButton->click();
    EXPECT_EQ(cedar.caliTemUpper.valueEdit->text(), QStringLiteral("37.250"));
    EXPECT_EQ(TakeRequests(), QList<DeviceFields>{Request(32, 134)});
    EXPECT_EQ(pauses, QList<int>{500});

    UseLarch();
    MonitLarchValueDlg larch(&manager, &mainWindow);
    Control(QStringLiteral("set 212 451.5 float"));
    // The range unit knows no currents: unit code 64 (mA) reads as ℃.
    for (const auto& [code, unit] : {std::pair{33, "℉"}, std::pair{64, "℃"}, std::pair{162, "kΩ"}}) {
        // For each unit code the lower button reads the unit at 125 before the value at 212, and
        // it sets only the unit label beside its own point.
        Control(QStringLiteral("set 125 %1").arg(code));
        TakeRequests();
        larch.caliTemLower.actionButton->click();
        EXPECT_EQ(larch.caliTemLower.valueEdit->text(), QStringLiteral("451.500"));
        EXPECT_EQ(qobject_cast<QLabel*>(larch.caliTemLower.extraCtrl)->text(), QString::fromUtf8(unit)) << code;
        EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{Request(12, 125), Request(32, 212)}));
    }
    EXPECT_EQ(qobject_cast<QLabel*>(larch.caliTemUpper.extraCtrl)->text(), QStringLiteral("℃")) << "per point";
}

TEST_F(CedarMonitor, LarchReadBacksFollowTheInputCategory)
{
    UseModel(QStringLiteral("UniV"));
    UseLarch();
    MonitLarchValueDlg page(&manager, &mainWindow);
    Control(QStringLiteral("set 125 162"));
    Control(QStringLiteral("set 212 1.5 float"));
    page.getValuePV.Upload(&manager);
    EXPECT_EQ(page.getValuePV.valueText, QStringLiteral("1.500"));
    EXPECT_EQ(page.getValuePV.unitCtrl->text(), QStringLiteral("kΩ"));

    struct Case {
        int category;
        const char* resistance;
        const char* millivolts;
        const char* coldJunction;
        const char* resistanceUnit;
    };
    // The unit code stays 162 (kΩ): only a potentiometer's resistance is in that unit, a
    // sensor's is in ohms again after one.
    const Case cases[] = {
        {3, "5000.000", "禁用", "禁用", "kΩ"},
        {0, "109.730", "禁用", "禁用", "Ω"},
        {3, "5000.000", "禁用", "禁用", "kΩ"},
        {1, "2.500", "1.000", "25.000", "Ω"},
        {2, "禁用", "1.000", "禁用", "Ω"},
    };
    // The category at address 2 changes each round, and rows that do not apply to it show 禁用. The
    // resistance unit follows the category, not the unit code: going 3, then 0, then 3 again
    // switches kΩ to Ω and back.
    for (const Case& c : cases) {
        Control(QStringLiteral("set 2 %1").arg(c.category));
        for (CConfigObjProcess* variable :
             std::initializer_list<CConfigObjProcess*>{&page.getValueRtd, &page.getValueMV, &page.getValueCJC})
            EXPECT_TRUE(variable->Upload(&manager));
        EXPECT_EQ(page.getValueRtd.valueText, QString::fromUtf8(c.resistance)) << c.category;
        EXPECT_EQ(page.getValueMV.valueText, QString::fromUtf8(c.millivolts)) << c.category;
        EXPECT_EQ(page.getValueCJC.valueText, QString::fromUtf8(c.coldJunction)) << c.category;
        EXPECT_EQ(page.getValueRtd.unitCtrl->text(), QString::fromUtf8(c.resistanceUnit)) << c.category;
    }
    Control(QStringLiteral("set 2 2"));
    TakeRequests();
    EXPECT_TRUE(page.getValueRtd.Upload(&manager));
    // With category 2 the resistance row reads only the category at address 2 and no value.
    EXPECT_EQ(TakeRequests(), QList<DeviceFields>{Request(12, 2)}) << "no transaction for what does not apply";
}

TEST_F(CedarMonitor, RangeSaveWritesBothEndsEachWithTheCommit)
{
    MonitCedarValueDlg cedar(&manager, &mainWindow);
    SetRange(cedar, "150.5", "-20");
    TakeRequests();
    cedar.saveButton->click();
    // Each end is its own float write followed by a commit, the upper end at 58 before the lower
    // end at 62.
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{FloatWrite(58, 150.5f), Commit(), FloatWrite(62, -20.0f), Commit()}));
    EXPECT_EQ(DeviceFloat(58), 150.5f) << "kept by the device";
    EXPECT_EQ(DeviceFloat(62), -20.0f);
    EXPECT_TRUE(messages.Texts().isEmpty()) << messages.Texts().join(u'\n').toStdString();

    UseLarch();
    MonitLarchValueDlg larch(&manager, &mainWindow);
    SetRange(larch, "300", "-50");
    // An unticked point is skipped, so only the upper end at 76 and its commit are sent.
    larch.caliTemLower.labelCheck->setChecked(false);
    TakeRequests();
    larch.saveButton->click();
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{FloatWrite(76, 300.0f), Commit()}));
    EXPECT_EQ(DeviceFloat(76), 300.0f);

    // A refused write ends the save there.
    RefuseWritesTo(76);
    larch.saveButton->click();
    // The upper point's mark is shown, and the status still reads the in-progress text with no
    // completion text replacing it.
    EXPECT_TRUE(larch.caliTemUpper.markCtrl->isVisibleTo(&larch));
    EXPECT_EQ(qobject_cast<QLabel*>(larch.feedback.statusCtrl)->text(), QStringLiteral("Saving Calibration Data..."));
}

TEST_F(CedarMonitor, RefusedRangesWriteNothing)
{
    struct Case {
        bool larch;
        const char* upper;
        const char* lower;
        float rangeMin;
        QStringList messages;
    };
    // The first four cases refuse in turn a span of 5 below the minimum of 10, an upper end below
    // the lower one, 900 above the maximum of 850, and -250 below the minimum of -200.
    const Case cases[] = {
        {false, "50", "45", 10, {"error|Pt100的最小量程为10.000℃"}},
        {false, "45", "50", 0, {"error|输入量程上限不得低于输入量程下限！"}},
        {false, "900", "0", 0, {"error|量程上限超限，Pt100"}},
        {false, "100", "-250", 0, {"error|量程下限超限，Pt100"}},
        // Larch compares whole numbers: 45.9 and 45.1 span nothing; Cedar sees 0.8.
        {true, "45.9", "45.1", 0.5f, {"error|Pt100的最小量程为0.500℃"}},
        {false, "45.9", "45.1", 0.5f, {}},
        {true, "45.9", "45.1", 0, {}},
        // The limits compare whole numbers too: 850.9 is 850.
        {false, "850.9", "0", 0, {}},
        // An empty end is refused, not written as 0.
        {false, "100", "", 0, {"Error|Values Can Not Be Null！"}},
        {true, "", "0", 0, {"Error|Values Can Not Be Null！"}},
    };
    for (const Case& c : cases) {
        UseSensorType(Pt100(c.rangeMin));
        // The family is set again each round because a Larch case leaves the engine on Larch for
        // the next one.
        std::unique_ptr<MyMoniValueDlgST> page;
        if (c.larch) {
            UseLarch();
            page = std::make_unique<MonitLarchValueDlg>(&manager, &mainWindow);
        } else {
            UseFamily<CedarFamily>();
            page = std::make_unique<MonitCedarValueDlg>(&manager, &mainWindow);
        }
        SetRange(*page, c.upper, c.lower);
        messages.Clear();
        TakeRequests();
        const bool saved = page->SaveRange();
        EXPECT_EQ(saved, c.messages.isEmpty()) << c.upper << " " << c.lower;
        EXPECT_EQ(messages.Texts(), c.messages) << c.upper << " " << c.lower;
        // Only refusals are checked for silence, since accepted ranges may write.
        if (!saved) {
            EXPECT_TRUE(TakeRequests().isEmpty()) << c.upper << " " << c.lower;
        }
    }
}

TEST_F(CedarMonitor, SaveWithoutASensorTypeSendsTheUserToTheConfigurationPage)
{
    // An empty and a blank display name both count as no sensor type: the save shows an info
    // message and sends nothing.
    for (const char* strDisplay : {"", " "}) {
        GraduationRecord none;
        none.strDisplay = QString::fromLatin1(strDisplay);
        UseSensorType(none);
        MonitCedarValueDlg page(&manager, &mainWindow);
        SetRange(page, "100", "0");
        messages.Clear();
        TakeRequests();
        page.saveButton->click();
        EXPECT_EQ(messages.Texts(), QStringList{"Info|请先在组态界面上读取参数"}) << '"' << strDisplay << '"';
        EXPECT_TRUE(TakeRequests().isEmpty());
    }
}
