/*
 * Builds the Birch input page: a signal type and two range ends. Each end pairs a current word and
 * a voltage word with the bounds that its check enforces.
 */
#include "CfgBirchInputInfoDlg.h"

namespace {

using Range = CSignalRangeEdit::UnitRange;

// The words hold thousandths, so 22 mA is 22000 and 11 V is 11000, both within an unsigned 16-bit
// word.
constexpr double kThousandths = 1000.0;

// Upper end: 8 to 22 mA in 0x0128 and 4 to 11 V in 0x012C.
const Range kUpperMilliamp{0x0128, kThousandths, false, 8.0f, 22.0f, "Input upper limit shall between 8～22mA",
                           "输入上限应在8～22mA之间"};
const Range kUpperVolt{0x012C, kThousandths, false, 4.0f, 11.0f, "Input upper limit shall between 4～11V",
                       "输入上限应在4～11V之间"};
// Lower end: 0 to 16 mA in 0x0126 and 0 to 8 V in 0x012A.
const Range kLowerMilliamp{0x0126, kThousandths, false, 0.0f, 16.0f, "Input lower limit shall between 0～16mA",
                           "输入下限应在0～16mA之间"};
const Range kLowerVolt{0x012A, kThousandths, false, 0.0f, 8.0f, "Input lower limit shall between 0～8V",
                       "输入下限应在0～8V之间"};

} // namespace

CfgBirchInputInfoDlg::CObjInputUpper::CObjInputUpper() : CSignalRangeEdit(kUpperMilliamp, kUpperVolt, kRefusalCaption) {}

CfgBirchInputInfoDlg::CObjInputLower::CObjInputLower() : CSignalRangeEdit(kLowerMilliamp, kLowerVolt, kRefusalCaption) {}

CfgBirchInputInfoDlg::CfgBirchInputInfoDlg(CCommManager* manager, QWidget* parent) : CBirchSignalPage(manager, parent)
{
    SetTitles("输入", "Input");
    // The type and both ends go in together, in this order, with one row text each.
    AddSignal(m_inputType, m_inputUpper, m_inputLower,
              {{"InputType", "输入类型", "Input Type"},
               {"InputUpper", "输入上限", "Upper Range"},
               {"InputLower", "输入下限", "Lower Range"}});
    CheckAllBoxes(true);
}
