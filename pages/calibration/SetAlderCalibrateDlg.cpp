/*
 * Builds the Alder calibration page from eight points whose addresses, commands and drive codes
 * are in the tables here. The model's inputType and outputType, read once in the constructor,
 * decide two things for each side: whether the 4 mA and 20 mA positions use the bipolar places,
 * and whether that side's 1 V and 10 V rows are on the page. Checking and saving run through
 * CalibrationPage's CheckAll and SaveAll. CheckAndSave then always sends the end command, so the
 * device leaves calibration even when a save failed.
 */
#include "SetAlderCalibrateDlg.h"

#include "CCommManager.h"
#include "CConfigXmlData.h"

#include <QGridLayout>

namespace {

// Reading commands of the input codes, drive commands of the outputs.
constexpr int kReadVoltageCode = 4;
constexpr int kReadCurrentCode = 5;
constexpr int kDriveVoltage = 6;
constexpr int kDriveCurrent = 7;

// A typed 20.012 mA is stored as 20012.
constexpr double kMicroampsPerMilliamp = 1000.0;
// A typed 1 V is stored as 2500 steps.
constexpr double kStepsPerVolt = 2500.0;  // 0.4 mV

using Input = RegularInputPoint::Place;
using Output = RegularOutputPoint::Place;

// The fields are address, read command and signed flag, which defaults to false.
const Input kInput4mA{282, kReadCurrentCode};
// The bipolar input ends are read with the current command and are signed, so a negative code
// shows as negative.
const Input kInputMinus10V{290, kReadCurrentCode, true};
const Input kInput20mA{284, kReadCurrentCode};
const Input kInputPlus10V{292, kReadCurrentCode, true};
const Input kInput1V{286, kReadVoltageCode};
const Input kInput10V{288, kReadVoltageCode};

// The fields are address, drive command, drive code, factor and focus flag; only the 1 V and 10 V
// outputs put the focus in the box after driving.
const Output kOutput4mA{302, kDriveCurrent, 2640, kMicroampsPerMilliamp, false};
// The bipolar output ends are driven with the current command but scaled as volts at 2500 per V.
const Output kOutputMinus10V{310, kDriveCurrent, 8948, kStepsPerVolt, false};
const Output kOutput20mA{304, kDriveCurrent, 13142, kMicroampsPerMilliamp, false};
const Output kOutputPlus10V{312, kDriveCurrent, 14850, kStepsPerVolt, false};
const Output kOutput1V{306, kDriveVoltage, 1328, kStepsPerVolt, true};
const Output kOutput10V{308, kDriveVoltage, 13132, kStepsPerVolt, true};

// Compared with ==, so any other model text, an empty one included, means a unipolar side.
const QString kNegative = QStringLiteral("负电压");

// Reads the current model on every call; the constructor asks once, so a later change of model
// does not reach a page that already exists.
const SAlderBlock& Model()
{
    return ConfigData().currentModel.SAlder;
}

using SelectAllToggle = CMySettingDlgST::SelectAllToggle;
using ToggleGroup = CMySettingDlgST::ToggleGroup;
const SelectAllToggle kSelectPoints{ToggleGroup::Points, &SetAlderCalibrateDlg::s_selectAllPoints, "全不选", "全不选",
                                    "全部选中"};

} // namespace

// Points start all selected.
bool SetAlderCalibrateDlg::s_selectAllPoints = true;

bool SetAlderCalibrateDlg::IsNegativeSide(const QString& modelType)
{
    return modelType == kNegative;
}

// A bipolar input uses the signed −10 V place at 290 instead of the 4 mA place at 282.
SetAlderCalibrateDlg::CObjCalibInput4mA::CObjCalibInput4mA(bool negative)
    : RequiredValuePoint(negative ? kInputMinus10V : kInput4mA)
{
}
SetAlderCalibrateDlg::CObjCalibInput20mA::CObjCalibInput20mA(bool negative)
    : RequiredValuePoint(negative ? kInputPlus10V : kInput20mA)
{
}
SetAlderCalibrateDlg::CObjCalibInput1V::CObjCalibInput1V() : RequiredValuePoint(kInput1V) {}
SetAlderCalibrateDlg::CObjCalibInput10V::CObjCalibInput10V() : RequiredValuePoint(kInput10V) {}
SetAlderCalibrateDlg::CObjCalibOutput4mA::CObjCalibOutput4mA(bool negative)
    : RequiredValuePoint(negative ? kOutputMinus10V : kOutput4mA)
{
}
SetAlderCalibrateDlg::CObjCalibOutput20mA::CObjCalibOutput20mA(bool negative)
    : RequiredValuePoint(negative ? kOutputPlus10V : kOutput20mA)
{
}
SetAlderCalibrateDlg::CObjCalibOutput1V::CObjCalibOutput1V() : RequiredValuePoint(kOutput1V) {}
SetAlderCalibrateDlg::CObjCalibOutput10V::CObjCalibOutput10V() : RequiredValuePoint(kOutput10V) {}

// Members are initialised in declaration order, and negativeInput and negativeOutput are declared
// before the points. That way they hold their values when the point constructors read them, so
// reordering the header would break this.
SetAlderCalibrateDlg::SetAlderCalibrateDlg(CCommManager* manager, QWidget* parent)
    : CalibrationPage(manager, parent, kSelectPoints),
      negativeInput(IsNegativeSide(Model().inputType)),
      negativeOutput(IsNegativeSide(Model().outputType)),
      calibInput4mA(negativeInput),
      calibInput20mA(negativeInput),
      calibOutput4mA(negativeOutput),
      calibOutput20mA(negativeOutput)
{
    const bool inNeg = negativeInput;
    const bool outNeg = negativeOutput;
    // The input group is created before the output group, and each row below names the grid it
    // goes into.
    QGridLayout* input = AddPointGroup(QStringLiteral("输入标定"));
    QGridLayout* output = AddPointGroup(QStringLiteral("输出标定"));
    // The output 20 mA point shares its key with the input 20 mA point: flows and stations
    // address points by that key, and a lookup finds the input point first.
    AddPointRows({
        {&calibInput4mA, inNeg ? "CalibInputP1V" : "CalibInput4mA", "输入4mA标定", inNeg ? "-10V" : "4mA", input,
         true, nullptr, false},
        {&calibInput20mA, inNeg ? "CalibInputP10V" : "CalibInput20mA", "输入20mA标定", inNeg ? "10V" : "20mA", input,
         true, nullptr, false},
        {&calibInput1V, "CalibInput1V", "输入1V标定", "1V", input, !inNeg, nullptr, false},
        {&calibInput10V, "CalibInput10V", "输入10V标定", "10V", input, !inNeg, nullptr, false},
        {&calibOutput4mA, outNeg ? "CalibOutputP10V" : "CalibOutput4mA", "输出4mA标定", outNeg ? "-10V" : "4mA", output,
         true, outNeg ? "V" : "mA", false},
        {&calibOutput20mA, outNeg ? "CalibInputPP10V" : "CalibInput20mA", "输出20mA标定", outNeg ? "10V" : "20mA",
         output, true, outNeg ? "V" : "mA", false},
        {&calibOutput1V, "CalibOutput1V", "输出1V标定", "1V", output, !outNeg, "V", false},
        {&calibOutput10V, "CalibOutput10V", "输出10V标定", "10V", output, !outNeg, "V", false},
    });
    // Runs only after every row is registered, so the selection covers all eight points.
    InitialiseSelections();
}

bool SetAlderCalibrateDlg::CheckAndSave()
{
    // A refused check returns here, before any write and before the end command.
    if (!CheckAll())
        return false;
    const bool saved = SaveAll();
    // The device leaves its calibration state only on this command, after a failed save too.
    const bool ended = manager->WriteRegularParam(kEndAddress, kEndCommand, 0);
    // The page reports success only when both the save and the end command succeeded.
    return saved && ended;
}
