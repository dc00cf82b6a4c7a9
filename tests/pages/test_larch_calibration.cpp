/*
 * Exercises the Larch calibration page against a simulated Larch transmitter wrapped in a
 * RecordingFamily, checking the requests each step sends and what it leaves in the device. The
 * fixture swaps the engine's family under the line's lock, sets category and range bytes 2 and 3,
 * and replaces the pause handler with one that records durations; TearDown undoes these in reverse
 * order. Page() builds the page lazily so a test can set up the model first. TickOnly narrows
 * CheckAndSave to one point, LeaveUnanswered makes one request fail, and NothingPending confirms
 * no write is left waiting for a commit.
 */
#include "CalibrationFixture.h"

#include "CColorButton.h"
#include "CConfigObjProcess.h"
#include "CConfigXmlData.h"
#include "DeviceEngine.h"
#include "LarchFamily.h"
#include "PauseSeam.h"
#include "SetLarchCalibrateDlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <bit>
#include <memory>

namespace {

// Command 12 at an address; the switching steps read registers 2 and 3 this way before changing
// them.
DeviceFields ByteRead(uint16_t address)
{
    return Request(12, address);
}

// Command 32 at 208 is the request the measuring step sends between the switch and the restore.
DeviceFields Measurement()
{
    return Request(32, 208);
}

// The Larch calibration page against the simulated Larch transmitter (recorded), which is
// in the thermocouple category (1, range byte 0) so that a switch and its restore differ;
// pauses are recorded instead of waited.
class LarchCalibration : public CalibrationFixture {
protected:
    // The family is replaced after the base SetUp, so every request from here on is recorded. The
    // previous pause handler is kept so TearDown can put it back.
    void SetUp() override
    {
        CalibrationFixture::SetUp();
        line.WithEngine([](DeviceEngine& engine) {
            engine.SetFamily(std::make_unique<RecordingFamily>(std::make_unique<LarchFamily>()));
        });
        UseLarch(QStringLiteral("UniV"));
        Control(QStringLiteral("set 2 1 byte"));
        Control(QStringLiteral("set 3 0 byte"));
        m_pauseHandler = SetPauseHandler([this](int ms) { pauses << ms; });
    }
    void TearDown() override
    {
        // The page goes before the handler is restored and before the base teardown, since it was
        // built on the manager and window.
        m_page.reset();
        SetPauseHandler(m_pauseHandler);
        CalibrationFixture::TearDown();
    }

    // A Larch model with the demo's limits: the device reports gain factors near 1.
    void UseLarch(const QString& inputType)
    {
        // Writes limits of 0.95 to 1.05 into the SCedar block for both resistance and millivolt
        // points; the save checks in these tests compare against them.
        UseModel(inputType);
        SCedarBlock& larch = ConfigData().currentModel.SCedar;
        larch.CaliLimitRtdMax = larch.CaliLimitMVMax = 1.05;
        larch.CaliLimitRtdMin = larch.CaliLimitMVMin = 0.95;
    }
    SetLarchCalibrateDlg& Page()
    {
        // Built on first use, so a test can change the model before the page reads it.
        if (!m_page)
            m_page = std::make_unique<SetLarchCalibrateDlg>(&manager, &mainWindow);
        return *m_page;
    }
    void TickOnly(CSetObjProcess& point)
    {
        // Unticks every point and then ticks the one given, so CheckAndSave handles only that
        // point.
        Page().CheckPoints(Page().pointsInfo, false);
        point.labelCheck->setChecked(true);
    }
    void LeaveUnanswered(uint8_t command, uint16_t address)
    {
        line.WithEngine([&](DeviceEngine& engine) {
            // The cast relies on the family installed in SetUp still being in place. The request
            // matching this command and address then gets no reply.
            static_cast<RecordingFamily*>(engine.Family())->unansweredRequest = std::pair(command, address);
        });
    }
    bool NothingPending()
    {
        return line.WithEngine([](DeviceEngine& engine) {
            // Unwraps the recorder to reach the inner family as a CedarFamily; an empty Pending
            // means no write is waiting for a commit.
            return static_cast<CedarFamily*>(static_cast<RecordingFamily*>(engine.Family())->Inner())->Pending().empty();
        });
    }

    QList<int> pauses;

private:
    std::unique_ptr<SetLarchCalibrateDlg> m_page;
    PauseHandler m_pauseHandler;
};

} // namespace

// RTD drops the millivolt and cold-junction entries, and TC offers only one range. For every input
// type the first range text and the button caption are the same.
TEST_F(LarchCalibration, PointsReadBackValuesAndRangesFollowTheInputType)
{
    const QStringList withoutMillivolts{"CaliRtd",       "Cali4mA",       "Cali20mA",   "GetValueCH1AD", "GetValueCH2AD",
                                        "GetValueAlarm", "GetValuePV",    "GetValueRtd", "GetValueOut"};
    const QStringList all{"CaliRtd",       "CaliMV",        "Cali4mA",    "Cali20mA",    "GetValueCH1AD", "GetValueCH2AD",
                          "GetValueAlarm", "GetValuePV",    "GetValueRtd", "GetValueMV", "GetValueCJC",   "GetValueOut"};
    struct Case {
        const char* inputType;
        QStringList keys;
        int ranges;
    };
    const Case cases[] = {{"RTD", withoutMillivolts, 3}, {"TC", all, 1}, {"UniV", all, 3}};
    for (const Case& c : cases) {
        UseLarch(QString::fromLatin1(c.inputType));
        SetLarchCalibrateDlg page(&manager, &mainWindow);
        EXPECT_EQ(PageKeys(page), c.keys) << c.inputType;
        EXPECT_EQ(page.rangeCombo->count(), c.ranges) << c.inputType;
        EXPECT_EQ(page.rangeCombo->itemText(0), QStringLiteral("热电阻、热电偶"));
        EXPECT_EQ(page.caliRtd.actionButton->text(), QStringLiteral("300.1Ω"));
    }
    EXPECT_TRUE(TakeRequests().isEmpty()) << "building the page talks to nobody";
}

// The device measures its own input once the switch of category (and range) is committed;
// what it had is written back and committed afterwards.
TEST_F(LarchCalibration, MeasurementSwitchesCommitsReadsAndRestores)
{
    SetLarchCalibrateDlg& page = Page();
    const QList<DeviceFields> restore{ByteWrite(2, 1), ByteWrite(3, 0), Commit()};
    struct Case {
        int range;  // -1: the millivolt point
        QList<DeviceFields> switching;
        const char* shown;
    };
    // The sensor range writes only category 0; the potentiometers write category 3 and range 0 or
    // 1. The millivolt point writes category 1 even though the device already holds 1.
    const Case cases[] = {
        {SetLarchCalibrateDlg::kSensor, {ByteWrite(2, 0)}, "1.001"},                    // measured-resistance 1.0012
        {SetLarchCalibrateDlg::kPotentiometer10k, {ByteWrite(2, 3), ByteWrite(3, 0)}, "1.002"},
        {SetLarchCalibrateDlg::kPotentiometer1k, {ByteWrite(2, 3), ByteWrite(3, 1)}, "0.998"},
        {-1, {ByteWrite(2, 1)}, "0.999"},                                               // measured-millivolts 0.9987
    };
    for (const Case& c : cases) {
        const bool millivolts = c.range < 0;
        CSetObjProcess& point = millivolts ? static_cast<CSetObjProcess&>(page.caliMV) : page.caliRtd;
        if (!millivolts)
            page.rangeCombo->setCurrentIndex(c.range);
        pauses.clear();
        // Drains whatever earlier cases sent.
        TakeRequests();
        ASSERT_TRUE(point.Calibrate(&manager)) << c.range;
        // The reading is shown to three decimals, so 1.0012 becomes "1.001" and 0.9987 becomes
        // "0.999".
        EXPECT_EQ(point.valueEdit->text(), QString::fromLatin1(c.shown)) << c.range;
        QList<DeviceFields> expected = millivolts ? QList<DeviceFields>{ByteRead(2)}
                                                  : QList<DeviceFields>{ByteRead(2), ByteRead(3)};
        // For millivolts, restore.mid(0, 1) keeps only ByteWrite(2, 1); resistance ranges restore
        // both bytes.
        expected << c.switching << Commit() << Measurement() << (millivolts ? restore.mid(0, 1) : restore.mid(0, 2))
                 << Commit();
        EXPECT_EQ(TakeRequests(), expected) << c.range;
        EXPECT_EQ(pauses, QList<int>{1500});
        // Whatever was switched, the device ends with category 1 and range 0.
        EXPECT_EQ(DeviceValue(2, 1), 1u);
        EXPECT_EQ(DeviceValue(3, 1), 0u);
        EXPECT_TRUE(NothingPending());
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// A measurement that fails after the switch still puts the device back; the point keeps the
// value it had instead of the blank shown meanwhile, so the empty-value check still works.
TEST_F(LarchCalibration, AFailedMeasurementRestoresTheDeviceAndKeepsTheValue)
{
    // Only the measurement request is left unanswered, so the switch goes through and the restore
    // has to follow the failure.
    SetLarchCalibrateDlg& page = Page();
    page.rangeCombo->setCurrentIndex(SetLarchCalibrateDlg::kPotentiometer1k);
    page.caliRtd.valueText = QStringLiteral("1.010");
    page.caliRtd.ValueToScreen();
    LeaveUnanswered(32, 208);
    TakeRequests();

    EXPECT_FALSE(page.caliRtd.Calibrate(&manager));
    EXPECT_EQ(page.caliRtd.valueEdit->text(), QStringLiteral("1.010"));
    EXPECT_EQ(page.caliRtd.valueText, QStringLiteral("1.010"));
    const QList<DeviceFields> requests = TakeRequests();
    // Only the tail is checked: the restore writes and their commit are the last three requests.
    EXPECT_EQ(requests.mid(requests.size() - 3), (QList<DeviceFields>{ByteWrite(2, 1), ByteWrite(3, 0), Commit()}));
    EXPECT_EQ(DeviceValue(2, 1), 1u);
    EXPECT_EQ(DeviceValue(3, 1), 0u);
    EXPECT_TRUE(NothingPending());
    EXPECT_EQ(messages.Texts().constLast(), QStringLiteral("error|Communication failure "));

    // An empty box before the step stays empty and is refused at save time.
    page.caliRtd.valueText.clear();
    page.caliRtd.ValueToScreen();
    // Calibrate fails again because the measurement still gets no reply, and the box stays empty.
    EXPECT_FALSE(page.caliRtd.Calibrate(&manager));
    TickOnly(page.caliRtd);
    messages.Clear();
    EXPECT_FALSE(page.CheckAndSave());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Error|Values Can Not Be Null！")});
}

// The range decides the button, whether the millivolt point is saved, and where the value
// goes; the resistance limits apply to every range.
TEST_F(LarchCalibration, TheRangeChoosesCaptionMillivoltPointAndStore)
{
    // Each range saves the resistance factor at its own float address: 88 for 10k, 132 for 1k and
    // 92 for the sensor. The millivolt point is ticked and shown only for the sensor. The value
    // 1.04 lies within 0.95 to 1.05, so no question is asked for any range.
    SetLarchCalibrateDlg& page = Page();
    struct Case {
        int range;
        const char* caption;
        bool millivoltPoint;
        uint16_t store;
    };
    const Case cases[] = {
        {SetLarchCalibrateDlg::kPotentiometer10k, "10k", false, 88},
        {SetLarchCalibrateDlg::kPotentiometer1k, "1k", false, 132},
        {SetLarchCalibrateDlg::kSensor, "300.1Ω", true, 92},
    };
    for (const Case& c : cases) {
        page.rangeCombo->setCurrentIndex(c.range);
        EXPECT_EQ(page.caliRtd.actionButton->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(page.caliMV.labelCheck->isChecked(), c.millivoltPoint);
        EXPECT_EQ(page.caliMV.valueEdit->isVisibleTo(&page), c.millivoltPoint);
        page.caliRtd.valueEdit->setText(QStringLiteral("1.04"));
        TickOnly(page.caliRtd);
        TakeRequests();
        EXPECT_TRUE(page.CheckAndSave()) << c.caption;
        // A float write is followed by Commit, and DeviceFloat then confirms the device holds the
        // value.
        EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{FloatWrite(c.store, 1.04f), Commit()})) << c.caption;
        EXPECT_EQ(DeviceFloat(c.store), 1.04f);
    }
    EXPECT_TRUE(messages.Texts().isEmpty());
}

// A voltage output's 20 mA point: volts stored as the equivalent current, the limits
// compared with the number as typed.
TEST_F(LarchCalibration, VoltageOutputPointIsStoredAsCurrent)
{
    // Output type index 1 turns the 20 mA point into a 10 V point. The typed 5.0 lies outside
    // 19.00 to 21.00, so the page asks, and the queued Yes lets it save. The value stored at float
    // 40 is 10.0, which is 5.0 scaled by 20/10, preceded by a byte write of 1 at 128.
    SetLarchCalibrateDlg& page = Page();
    page.outputTypeCombo->setCurrentIndex(1);
    EXPECT_EQ(page.cali20mA.actionButton->text(), QStringLiteral("10V"));
    page.cali20mA.valueEdit->setText(QStringLiteral("5.0"));
    TickOnly(page.cali20mA);
    TakeRequests();
    messages.QueueAnswers({MsgAnswer::Yes});
    EXPECT_TRUE(page.CheckAndSave());
    EXPECT_EQ(messages.Texts(), QStringList{QStringLiteral("Info|Calibration Beyond The Preset Range:19.00-21.00,Continue?")});
    EXPECT_EQ(TakeRequests(), (QList<DeviceFields>{ByteWrite(128, 1), FloatWrite(40, 10.0f), Commit()}));
}

// The cases run in order on one page and device, with category and unit code set before each
// upload. The unknown-category case relies on the 5000.000 left by the case before it.
TEST_F(LarchCalibration, ReadBacksShowWhatAppliesToTheInputCategory)
{
    SetLarchCalibrateDlg& page = Page();
    // Register 180 holds the 0.5 shown by the category-2 millivolt case.
    Control(QStringLiteral("set 180 0.5 float"));
    const QString notApplicable = QStringLiteral("禁用");
    struct Case {
        uint8_t category;
        uint8_t unitCode;
        CConfigObjProcess* variable;
        QString text;
        const char* unit;  // null: the unit label stays
        QList<DeviceFields> reads;
    };
    const Case cases[] = {
        {0, 32, &page.getValueRtd, "109.730", "Ω", {ByteRead(2), Request(32, 164)}},
        {0, 32, &page.getValueMV, notApplicable, nullptr, {ByteRead(2)}},
        {1, 32, &page.getValueCJC, "25.000", nullptr, {ByteRead(2), Request(32, 184)}},
        {2, 32, &page.getValueRtd, notApplicable, nullptr, {ByteRead(2)}},
        {2, 32, &page.getValueMV, "0.500", nullptr, {ByteRead(2), Request(32, 180)}},
        {2, 32, &page.getValueCJC, notApplicable, nullptr, {ByteRead(2)}},
        // A potentiometer's resistance is in the unit the device reports; a sensor's is in
        // ohms whatever the unit code says, also right after a potentiometer in kΩ.
        {3, 162, &page.getValueRtd, "5000.000", "kΩ", {ByteRead(2), ByteRead(125), Request(32, 176)}},
        {0, 162, &page.getValueRtd, "109.730", "Ω", {ByteRead(2), Request(32, 164)}},
        {3, 162, &page.getValueRtd, "5000.000", "kΩ", {ByteRead(2), ByteRead(125), Request(32, 176)}},
        {1, 162, &page.getValueRtd, "2.500", "Ω", {ByteRead(2), Request(32, 168)}},
        {3, 161, &page.getValueRtd, "5000.000", "Ω", {ByteRead(2), ByteRead(125), Request(32, 176)}},
        {7, 32, &page.getValueRtd, "5000.000", "Ω", {ByteRead(2)}},  // an unknown category leaves it
        {2, 33, &page.getValuePV, "25.000", "℉", {ByteRead(2), ByteRead(125), Request(32, 212)}},
        {2, 32, &page.getValueAlarm, "正常", nullptr, {Request(22, 202)}},
        {2, 32, &page.getValueOut, "8.000", nullptr, {Request(32, 192)}},
        {2, 32, &page.getValueCH1AD, "4194296", nullptr, {Request(32, 156), ByteRead(154)}},
    };
    // Every category-dependent value reads byte 2 first. A category where the value doesn't apply
    // stops there and shows notApplicable. Category 3 also reads unit byte 125 before reading 176,
    // and the PV reads 125 before 212.
    for (const Case& c : cases) {
        Control(QStringLiteral("set 2 %1 byte").arg(c.category));
        Control(QStringLiteral("set 125 %1 byte").arg(c.unitCode));
        // The label before the upload is kept so that cases with a null unit can check that it did
        // not change.
        const QString unitBefore = c.variable->unitCtrl ? c.variable->unitCtrl->text() : QString();
        TakeRequests();
        EXPECT_TRUE(c.variable->Upload(&manager));
        EXPECT_EQ(c.variable->valueText, c.text) << qPrintable(c.variable->keyName) << " " << int(c.category);
        if (c.variable->unitCtrl) {
            EXPECT_EQ(c.variable->unitCtrl->text(), c.unit ? QString::fromUtf8(c.unit) : unitBefore);
        }
        EXPECT_EQ(TakeRequests(), c.reads) << qPrintable(c.variable->keyName) << " " << int(c.category);
    }
}
