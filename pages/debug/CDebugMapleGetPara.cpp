/*
 * Builds the Maple page that uploads calibration values. The rows it adds and the two register
 * helpers depend on the current model's Maple block, which is read from the configuration data on
 * each call.
 */
#include "CDebugMapleGetPara.h"

#include "CConfigXmlData.h"

namespace {

const SMapleZorvBlock& Maple()
{
    return ConfigData().currentModel.SMapleZorv;
}

bool HasAducm361()
{
    return Maple().solutionMCU == QLatin1String("Aducm361");
}

} // namespace

SplitValueRegisters CDebugMapleGetPara::SplitRegisters(int first)
{
    // The pair is first and first + 2, swapped when HasAducm361 holds: a first of 0x100 gives
    // {0x100, 0x102} or {0x102, 0x100}.
    const int second = first + 2;
    return HasAducm361() ? SplitValueRegisters{second, first} : SplitValueRegisters{first, second};
}

int CDebugMapleGetPara::Output1At4mA()
{
    // 288 only when HasAducm361 holds and the layout is "1In1Out"; 320 in every other case.
    return HasAducm361() && Maple().numOfCH == QLatin1String("1In1Out") ? 288 : 320;
}

CDebugMapleGetPara::CDebugMapleGetPara(CCommManager* manager, QWidget* parent)
    : CMyDebugGetParaDlgST(manager, parent)
{
    const QString& input = Maple().inputType;
    // Only "2In2Out" counts as two inputs, while any layout other than "1In1Out" counts as two
    // outputs.
    const bool twoInputs = Maple().numOfCH == QLatin1String("2In2Out");
    const bool twoOutputs = Maple().numOfCH != QLatin1String("1In1Out");
    const bool hasResistance = input != QLatin1String("mV");
    // Resistance rows appear for every input type except "mV". The "R" type only changes their
    // caption.
    const bool hasMillivolt = input == QLatin1String("mV") || input == QLatin1String("TC") || input == QLatin1String("UniV");
    const bool potentiometer = input == QLatin1String("R");

    AddRows(AddDataGroup(), {
        {&resistanceCH1, "CH1电阻标定值上传", potentiometer ? "CH1:10kΩ" : "CH1：300.1Ω", hasResistance},
        {&resistanceCH2, "CH2电阻标定值上传", potentiometer ? "CH2:10kΩ" : "CH2：300.1Ω", hasResistance && twoInputs},
        {&millivoltCH1, "CH1毫伏标定值上传", "CH1：100mV", hasMillivolt},
        {&millivoltCH2, "CH2毫伏标定值上传", "CH2：100mV", hasMillivolt && twoInputs},
        {&current4mACH1, "CH1电流4mA标定值上传", "CH1：4mA"},
        {&current20mACH1, "CH1电流20mA标定值上传", "CH1：20mA"},
        {&current4mACH2, "CH2电流4mA标定值上传", "CH2：4mA", twoOutputs},
        {&current20mACH2, "CH2电流20mA标定值上传", "CH2：20mA", twoOutputs},
    });
}
