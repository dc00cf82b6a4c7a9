/*
 * Builds the Rowan calibration page from three kinds of rows. Three input 20 mA points read the
 * value the device measures, and six output points drive a fixed current. A read-back group
 * reports converter codes and currents. Every point class only supplies register addresses, and
 * for outputs a drive command, plus a limit pair to the shared Cedar base classes. The constructor
 * creates the two point groups first, fills them and the read-back group, and calls
 * InitialiseSelections last, once every row exists.
 */
#include "SetRowanCalibrateDlg.h"

#include "CCommManager.h"
#include "ModelRecords.h"

namespace {

// Each pair names the max and the min field of the SBirchBlock model record that bound a point's
// value; all three input points share the 20 mA input pair.
const CaliLimitPair kInput20mALimits{&SBirchBlock::CaliLimitInput20mAMax, &SBirchBlock::CaliLimitInput20mAMin};
const CaliLimitPair kOutput20mALimits{&SBirchBlock::CaliLimitOutput20mAMax, &SBirchBlock::CaliLimitOutput20mAMin};
const CaliLimitPair kOutput4mALimits{&SBirchBlock::CaliLimitOutput4mAMax, &SBirchBlock::CaliLimitOutput4mAMin};

using SelectAllToggle = CMySettingDlgST::SelectAllToggle;
using ToggleGroup = CMySettingDlgST::ToggleGroup;

// The toggles point at the page's static flags rather than at instance members, so the flags
// belong to the class and outlive any one page that is built and torn down.
const SelectAllToggle kSelectPoints{ToggleGroup::Points, &SetRowanCalibrateDlg::s_selectAllPoints, "全不选",
                                    "全部选中", "全不选"};
const SelectAllToggle kSelectVariables{ToggleGroup::Variables, &SetRowanCalibrateDlg::s_selectAllVariables,
                                       "全不选", "全部选中", "全不选"};

} // namespace

bool SetRowanCalibrateDlg::s_selectAllPoints = false;
bool SetRowanCalibrateDlg::s_selectAllVariables = false;

// ---- Calibration points ----

SetRowanCalibrateDlg::CInputPoint::CInputPoint(int measureAddress, int storeAddress)
    : CedarFloatPoint(storeAddress, kInput20mALimits), m_measureAddress(measureAddress)
{
}

bool SetRowanCalibrateDlg::CInputPoint::Calibrate(CCommManager* manager)
{
    valueText.clear();
    ClearScreen();
    float measured = 0.0f;
    // The measuring register is read as a double word with kReadDword; on failure the point
    // reports false with the box already cleared.
    if (!manager->ReadCedarFloat(m_measureAddress, CedarCommand::kReadDword, measured))
        return false;
    return ShowValue(QString::asprintf("%.3f", static_cast<double>(measured)));
}

// The two output point kinds differ only in the drive command and limit pair handed to
// CedarDrivenPoint; every channel of a kind shares the same command and differs only in its store
// register.
SetRowanCalibrateDlg::COutput20mAPoint::COutput20mAPoint(int storeAddress)
    : CedarDrivenPoint(CedarCommand::kDrive20mA, storeAddress, kOutput20mALimits)
{
}

SetRowanCalibrateDlg::COutput4mAPoint::COutput4mAPoint(int storeAddress)
    : CedarDrivenPoint(CedarCommand::kDrive4mA, storeAddress, kOutput4mALimits)
{
}

// ---- The page ----

SetRowanCalibrateDlg::SetRowanCalibrateDlg(CCommManager* manager, QWidget* parent)
    : CalibrationPage(manager, parent, kSelectPoints)
{
    // Both groups must exist before AddPointRows, because each row names the layout it is placed
    // in.
    QGridLayout* input = AddPointGroup(QStringLiteral("输入标定"));
    QGridLayout* output = AddPointGroup(QStringLiteral("输出标定"));
    // Output rows carry two extra fields, true and the unit "mA", that the input rows leave at
    // their defaults.
    AddPointRows({
        {&calibInput20mACH1, "CalibInput20mACH1", "输入通道一20mA标定", "CH1:20mA", input},
        {&calibInput20mACH2, "CalibInput20mACH2", "输入通道二20mA标定", "CH2:20mA", input},
        {&calibInput20mACH3, "CalibInput20mACH3", "输入通道三20mA标定", "CH3:20mA", input},
        {&calibOutput20mACH1, "CalibOutput20mACH1", "输出通道一20mA标定", "CH1:20mA", output, true, "mA"},
        {&calibOutput4mACH1, "CalibOutput4mACH1", "输出通道一4mA标定", "CH1:4mA", output, true, "mA"},
        {&calibOutput20mACH2, "CalibOutput20mACH2", "输出通道二20mA标定", "CH2:20mA", output, true, "mA"},
        {&calibOutput4mACH2, "CalibOutput4mACH2", "输出通道二4mA标定", "CH2:4mA", output, true, "mA"},
        {&calibOutput20mACH3, "CalibOutput20mACH3", "输出通道三20mA标定", "CH3:20mA", output, true, "mA"},
        {&calibOutput4mACH3, "CalibOutput4mACH3", "输出通道三4mA标定", "CH3:4mA", output, true, "mA"},
    });
    // The converter-code rows pass nullptr as their unit, while the current rows pass "mA".
    AddReadBackGroup(QStringLiteral("参数上传"),
                     {
                         {&getValueADCH1, "GetValueADCH1", "CH1AD码值上传", "AD码CH1", nullptr},
                         {&getValueADCH2, "GetValueADCH2", "CH2AD码值上传", "AD码CH2", nullptr},
                         {&getValueADCH3, "GetValueADCH3", "CH3AD码值上传", "AD码CH3", nullptr},
                         {&getValueInputCH1, "GetValueInputCH1", "CH1输入电流值上传", "输入电流CH1", "mA"},
                         {&getValueInputCH2, "GetValueInputCH2", "CH2输入电流值上传", "输入电流CH2", "mA"},
                         {&getValueInputCH3, "GetValueInputCH3", "CH3输入电流值上传", "输入电流CH3", "mA"},
                         {&getValueOutputCH1, "GetValueOutputCH1", "CH1输出电流值上传", "输出电流CH1", "mA"},
                         {&getValueOutputCH2, "GetValueOutputCH2", "CH2输出电流值上传", "输出电流CH2", "mA"},
                         {&getValueOutputCH3, "GetValueOutputCH3", "CH3输出电流值上传", "输出电流CH3", "mA"},
                     },
                     kSelectVariables);
    // Runs after every point and read-back row has been added.
    InitialiseSelections();
}
