#pragma once

#include "CMyDebugGetParaDlgST.h"
#include "RegularReadBack.h"

#include <array>

// Read-back of the calibration data of the Alder isolators: the input codes and output
// values of the 4 mA, 20 mA, 1 V and 10 V points. A side (input or output) of the model that
// is a bipolar voltage ("负电压") keeps -10 V and 10 V signed where the other models keep
// 4 mA and 20 mA, and has no 1 V and 10 V points.
class DebugAlderGetParaDlg : public CMyDebugGetParaDlgST {
    Q_OBJECT
public:
    explicit DebugAlderGetParaDlg(CCommManager* manager, QWidget* parent = nullptr);

    // In table order: input 4 mA, 20 mA, 1 V, 10 V, output 4 mA, 20 mA, 1 V, 10 V.
    std::array<RegularReadBack, 8> rows;
};
