/*
 * Runs configuration, calibration and get-value steps through CTesselDlg::ExecuteStep against
 * DemoBench's simulated Maple, Cedar and Larch devices. For each step it checks the return code,
 * the text the step leaves in valueSend, and what lands in device memory. Step presets valueSend
 * to a marker, and ExpectSteps runs its cases in order on one dialog, so later cases see the
 * device state that earlier ones left. The step tests first run against an answering device, then
 * silence it to check the failure codes and the messages recorded for them. The last test runs
 * each family's whole flow from the assistant and checks the calibrated registers.
 */
#include "AutoAssistantDlg.h"
#include "AutoSetFlowRecords.h"
#include "CMySettingDlgST.h"
#include "CSetObjProcess.h"
#include "CTesselDlg.h"
#include "DemoBench.h"
#include "MapleFamily.h"
#include "MessageSeam.h"
#include "SettingDlg.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

// valueSend starts as the marker "untouched", so a case that expects that text proves the step
// wrote nothing back.
AutoSetStep Step(const char* region, const char* action, const char* target, const char* value = "")
{
    AutoSetStep step;
    step.region = QString::fromUtf8(region);
    step.actionCommand = QString::fromUtf8(action);
    step.targetObject = QString::fromUtf8(target);
    step.valueRecv = QString::fromUtf8(value);
    step.valueSend = QStringLiteral("untouched");
    return step;
}

// One expected outcome: the code ExecuteStep must return and the text valueSend must hold
// afterwards.
struct StepCase {
    AutoSetStep step;
    int code;
    const char* valueSend;
};

void ExpectSteps(CTesselDlg& main, const QList<StepCase>& cases)
{
    // Each case is taken by value because ExecuteStep writes the step's valueSend, which the next
    // check reads, while the list itself stays const.
    for (StepCase c : cases) {
        SCOPED_TRACE(c.step.actionCommand.toStdString() + " " + c.step.targetObject.toStdString());
        EXPECT_EQ(main.ExecuteStep(c.step), c.code);
        EXPECT_EQ(c.step.valueSend, QString::fromUtf8(c.valueSend));
    }
}

const QString kMapleSeries = QStringLiteral("Maple 温度隔离器");
const QString kCedarSeries = QStringLiteral("Cedar 安全温度变送器");
const QString kLarchSeries = QStringLiteral("Larch 温度变送器");

// Registers of the Cedar transmitter's calibration values (floats).
constexpr uint16_t kCedarUpperRange = 58;
constexpr uint16_t kCedarRtdCoefficient = 74;
constexpr uint16_t kCedarOutput4mA = 18;
constexpr uint16_t kCedarOutput20mA = 22;
// Larch: the input category byte, calibration values (floats).
constexpr uint16_t kLarchCategory = 2;
constexpr uint16_t kLarchRtdCoefficient = 92;
constexpr uint16_t kLarchMillivoltCoefficient = 84;
constexpr uint16_t kLarchOutput20mA = 40;
// Maple: the low word of channel 1's resistance coefficient (C8051F350).
constexpr uint16_t kMapleRtdCoefficientLow = 298;

// Searches only the setting page currently shown and returns nullptr when no point has the key;
// the callers dereference the result directly, so the key must exist on that page.
CSetObjProcess* Point(CTesselDlg& main, const char* key)
{
    for (CSetObjProcess* point : main.SettingPage()->CurrentPage()->pointsInfo.points) {
        if (point->keyName == QLatin1String(key))
            return point;
    }
    return nullptr;
}

} // namespace

// Which of two pages' parameters of one key a step writes is FindObject's rule, tested with
// pages of the tests' own in test_config_pages: no demo family has a key on two pages.
TEST(StepsOverDevicePages, ConfigurationStepsReadAndWriteTheMapleDevice)
{
    DemoBench bench;
    ASSERT_TRUE(bench.Start(DemoBench::Family::Maple, kMapleSeries, QStringLiteral("MPL-R11")));
    ExpectSteps(bench.Main(), {
        // A whole-device upload returns no data.
        {Step("Config", "UploadToData", "AllObject"), 1, "untouched"},
        {Step("Config", "UploadToData", "DevID"), 2, "240307"},
        {Step("Config", "DownloadFromData", "TemUpperCH1", "150"), 2, "untouched"},
        {Step("SettingCalibrate", "CalibrateToScreen", "CaliRtdCH1"), 1, "untouched"},
        {Step("SettingGetValue", "GetValueToData", "GetValueOutCH1"), 2, "8.000"},
    });
    // The download of 150 is read back from the channel's upper-range word as 150 + 300 = 450.
    EXPECT_EQ(bench.DeviceValue(MapleFamily::kUpperCH1, 1), 150u + 300u) << "range words are stored 300 up";
    EXPECT_TRUE(bench.messages.Texts().isEmpty()) << bench.messages.Texts().join(u'\n').toStdString();

    // From here the device no longer answers. Uploads return 4 and the download returns 5,
    // valueSend stays untouched, and each failed step records one communication error.
    bench.SilenceDevice();
    ExpectSteps(bench.Main(), {
        {Step("Config", "UploadToData", "DevID"), 4, "untouched"},
        {Step("Config", "UploadToData", "AllObject"), 4, "untouched"},
        {Step("Config", "DownloadFromData", "TemUpperCH1", "120"), 5, "untouched"},
    });
    EXPECT_EQ(bench.messages.Texts(), QStringList(3, QStringLiteral("error|Communication failure")));
}

TEST(StepsOverDevicePages, CalibrationStepsDriveTheCedarPageAndTheMeter)
{
    DemoBench bench;
    ASSERT_TRUE(bench.Start(DemoBench::Family::Cedar, kCedarSeries, QStringLiteral("CDR-R1")));
    ASSERT_NE(bench.Main().SettingPage()->CurrentPage(), nullptr);
    // The meter gives five decimals of its mantissa.
    bench.SetMeterVolts(0.40012512);
    ExpectSteps(bench.Main(), {
        // Volts across the fixture's 100 ohm shunt: ten times the reading are milliamperes.
        {Step("SettingCalibrate", "ReadMuiltimeterToData", "Cali4mA"), 2, "4.001250"},
        {Step("SettingCalibrate", "SaveValueFromData", "Cali20mA", "20.0125"), 1, "untouched"},
        {Step("SettingCalibrate", "CalibrateToData", "CaliRtd"), 2, "300.100"},
        {Step("SettingGetValue", "GetValueToData", "GetValueOut"), 2, "8.000"},
        {Step("SettingCalibrate", "ReadMuiltimeterToData", "NoSuchPoint"), 6, "untouched"},
    });
    // The reading also lands in the Cali4mA point's text on the page, not only in valueSend.
    EXPECT_EQ(Point(bench.Main(), "Cali4mA")->valueText, QStringLiteral("4.001250"));
    // SaveValueFromData wrote the step's own value, 20.0125, to the device as a float.
    EXPECT_FLOAT_EQ(bench.DeviceFloat(kCedarOutput20mA), 20.0125f);
    EXPECT_FLOAT_EQ(bench.DeviceFloat(kCedarOutput4mA), 4.0f) << "only the step's own point is saved";
    EXPECT_TRUE(bench.messages.Texts().isEmpty()) << bench.messages.Texts().join(u'\n').toStdString();

    // On a silent line, CalibrateToScreen returns 7, SaveValueFromData returns 8 and
    // GetValueToData returns 4; the failed save leaves the 4 mA register at 4.0.
    bench.SilenceDevice();
    ExpectSteps(bench.Main(), {
        {Step("SettingCalibrate", "CalibrateToScreen", "CaliRtd"), 7, "untouched"},
        {Step("SettingCalibrate", "SaveValueFromData", "Cali4mA", "4.0125"), 8, "untouched"},
        {Step("SettingGetValue", "GetValueToData", "GetValueOut"), 4, "untouched"},
    });
    EXPECT_EQ(bench.messages.Texts(), QStringList({"error|Communication failure", "error|Communication failure",
                                                   "error|Communication failure "}));
    EXPECT_FLOAT_EQ(bench.DeviceFloat(kCedarOutput4mA), 4.0f);
}

// The demo's flows as a factory runs them from the assistant, against the bench's devices.
TEST(DemoFlows, MapleCedarAndLarchFlowsRunToTheEnd)
{
    // Holds the exact message texts that the family's full flow must record, in order.
    struct Case {
        DemoBench::Family family;
        QString series;
        QString model;
        QStringList messages;
    };
    const Case cases[] = {
        {DemoBench::Family::Maple, kMapleSeries, QStringLiteral("MPL-R11"), {"Info|MPL-R11 自动标定完成，请更换下一台仪表。"}},
        {DemoBench::Family::Cedar, kCedarSeries, QStringLiteral("CDR-R1"),
         {"Info|Please confirm the downloaded data, and choose whether data go into effect", "Info|Data write effective！",
          "Info|CDR-R1 自动标定完成，请更换下一台仪表。"}},
        // A Larch download in the factory takes effect without a question.
        {DemoBench::Family::Larch, kLarchSeries, QStringLiteral("LRC-U1"), {"Info|LRC-U1 自动标定完成，请更换下一台仪表。"}},
    };
    // A fresh bench for each family keeps device values and recorded messages from one flow out of
    // the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.model.toStdString());
        DemoBench bench;
        ASSERT_TRUE(bench.Start(c.family, c.series, c.model));
        // Only the Cedar case expects the confirmation texts, so that case consumes this answer;
        // the other cases' lists show the question is never asked.
        bench.messages.QueueAnswers({MsgAnswer::Yes});  // the Cedar-protocol download: make it effective
        bench.Main().ShowAssistant();
        AutoAssistantDlg* assistant = bench.Main().Assistant();
        ASSERT_NE(assistant, nullptr);
        // RunAll returns only after the flow ends, so the status label and the registers can be
        // checked right after it.
        assistant->RunAll();
        EXPECT_EQ(assistant->findChild<QLabel*>(QStringLiteral("status"))->text(), QStringLiteral("自动标定流程完成！"));
        EXPECT_EQ(bench.messages.Texts(), c.messages);
        switch (c.family) {
        case DemoBench::Family::Maple:
            // A range of 100 is stored as 100 + 300 = 400, the same offset the step test checks.
            EXPECT_EQ(bench.DeviceValue(MapleFamily::kUpperCH1, 1), 100u + 300u);
            EXPECT_EQ(bench.DeviceValue(kMapleRtdCoefficientLow, 1), 30009u);
            EXPECT_EQ(bench.DeviceValue(MapleFamily::k4mACH1, 1), 4004u);
            EXPECT_EQ(bench.DeviceValue(MapleFamily::k20mACH1, 1), 20020u);
            // 24u << 8 | 1 is 6145: 24 in the high byte and 1 in the low byte.
            EXPECT_EQ(bench.DeviceValue(MapleFamily::kYearAndGraduation, 1), 24u << 8 | 1) << "Pt100 again";
            break;
        case DemoBench::Family::Cedar:
            EXPECT_FLOAT_EQ(bench.DeviceFloat(kCedarUpperRange), 150.0f);
            EXPECT_FLOAT_EQ(bench.DeviceFloat(kCedarRtdCoefficient), 300.1f);
            EXPECT_FLOAT_EQ(bench.DeviceFloat(kCedarOutput4mA), 4.004f);
            EXPECT_FLOAT_EQ(bench.DeviceFloat(kCedarOutput20mA), 20.02f);
            break;
        case DemoBench::Family::Larch:
            EXPECT_FLOAT_EQ(bench.DeviceFloat(kLarchRtdCoefficient), 1.001f);
            EXPECT_FLOAT_EQ(bench.DeviceFloat(kLarchMillivoltCoefficient), 0.999f);
            EXPECT_FLOAT_EQ(bench.DeviceFloat(kLarchOutput20mA), 20.02f);
            EXPECT_EQ(bench.DeviceValue(kLarchCategory, 1), 0u) << "the input category is back";
            break;
        }
    }
}
