/*
 * Builds the Rowan inputs-and-outputs page from a table of twelve current limits: upper and lower
 * limits for the inputs and outputs of three channels, each a float edit in mA. The table fixes
 * both the order of the rows and their column. Each limit is checked only on its own, against 0 to
 * 23 mA.
 */
#include "CfgRowanInputInfo.h"

#include "Language.h"

namespace {

constexpr double kLowestLimit = 0.0;
constexpr double kHighestLimit = 23.0;

} // namespace

CfgRowanInputInfo::CfgRowanInputInfo(CCommManager* manager, QWidget* parent) : CCedarPage(manager, parent)
{
    SetTitles("输入输出", "InputOutput");
    // Page order is the order of upload and download; the inputs stand in the left column,
    // the outputs in the right. The English caption is the key.
    enum { kInputs, kOutputs };
    // The rows hold references to the members, so the table only describes the layout and owns
    // nothing.
    const struct {
        CCurrentLimit& limit;
        ParamNames names;
        int column;
    } rows[] = {
        {m_inputUpperCH1, {"InputUpperCH1", "输入上限CH1", "InputUpperCH1"}, kInputs},
        {m_inputLowerCH1, {"InputLowerCH1", "输入下限CH1", "InputLowerCH1"}, kInputs},
        {m_outputUpperCH1, {"OutputUpperCH1", "输出上限CH1", "OutputUpperCH1"}, kOutputs},
        {m_outputLowerCH1, {"OutputLowerCH1", "输出下限CH1", "OutputLowerCH1"}, kOutputs},
        {m_inputUpperCH2, {"InputUpperCH2", "输入上限CH2", "InputUpperCH2"}, kInputs},
        {m_inputLowerCH2, {"InputLowerCH2", "输入下限CH2", "InputLowerCH2"}, kInputs},
        {m_outputUpperCH2, {"OutputUpperCH2", "输出上限CH2", "OutputUpperCH2"}, kOutputs},
        {m_outputLowerCH2, {"OutputLowerCH2", "输出下限CH2", "OutputLowerCH2"}, kOutputs},
        {m_inputUpperCH3, {"InputUpperCH3", "输入上限CH3", "InputUpperCH3"}, kInputs},
        {m_inputLowerCH3, {"InputLowerCH3", "输入下限CH3", "InputLowerCH3"}, kInputs},
        {m_outputUpperCH3, {"OutputUpperCH3", "输出上限CH3", "OutputUpperCH3"}, kOutputs},
        {m_outputLowerCH3, {"OutputLowerCH3", "输出下限CH3", "OutputLowerCH3"}, kOutputs},
    };
    for (const auto& row : rows) {
        // The column is switched before each row, so the table order is kept while CH1's input
        // limits land left and its output limits right, then CH2 the same way.
        PlaceRowsInColumn(row.column);
        AddEdit(row.limit, row.names, kInputDecimal, "mA");
    }
    CheckAllBoxes(true);
}

// Shown with three decimals, for example 4.000.
CfgRowanInputInfo::CCurrentLimit::CCurrentLimit(int address) : CCedarFloatEdit(address, "%.3f") {}

// The English message also begins with the Chinese caption.
bool CfgRowanInputInfo::CCurrentLimit::CheckValue()
{
    // A value such as 23.5 is refused; the message starts with the Chinese caption in either
    // language.
    return CheckWithin(Value(), kLowestLimit, kHighestLimit,
                       nameChinese + Tr("Out of range，", "超限，范围：“0~23.0mA”"));
}
