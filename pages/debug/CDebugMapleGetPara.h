#pragma once

#include "CMyDebugGetParaDlgST.h"
#include "RegularReadBack.h"
#include "SplitValueReadBack.h"

// Read-back of the calibration data of the Maple (and Zorv) isolators: the resistance and
// millivolt coefficients of one or two channels, 24-bit values whose register order follows
// the device's processor, and the stored 4 mA and 20 mA points of one or two outputs. Which
// rows exist follows the model's input type and channel layout when the page is built.
class CDebugMapleGetPara : public CMyDebugGetParaDlgST {
    Q_OBJECT
public:
    explicit CDebugMapleGetPara(CCommManager* manager, QWidget* parent = nullptr);

    // The registers of a 24-bit value kept at `first` and `first` + 2, in the model's order.
    static SplitValueRegisters SplitRegisters(int first);
    // Where the 4 mA point of output 1 is kept on the model.
    static int Output1At4mA();

    SplitValueReadBack resistanceCH1{SplitRegisters(296), 100, "%.2f"};
    SplitValueReadBack resistanceCH2{SplitRegisters(304), 100, "%.2f"};
    SplitValueReadBack millivoltCH1{SplitRegisters(312), 1, "%.1f"};
    SplitValueReadBack millivoltCH2{SplitRegisters(316), 1, "%.1f"};
    RegularReadBack current4mACH1{RegularWordRead{Output1At4mA(), WordScales::kMilli}};
    RegularReadBack current20mACH1{RegularWordRead{322, WordScales::kMilli}};
    RegularReadBack current4mACH2{RegularWordRead{288, WordScales::kMilli}};
    RegularReadBack current20mACH2{RegularWordRead{290, WordScales::kMilli}};
};
