#pragma once

#include "CMyDebugGetParaDlgST.h"
#include "CedarFloatReadBack.h"

// Read-back of the calibration data of the Larch transmitters: the input coefficients and
// the output points.
class DebugLarchGetParaDlg : public CMyDebugGetParaDlgST {
    Q_OBJECT
public:
    explicit DebugLarchGetParaDlg(CCommManager* manager, QWidget* parent = nullptr);

    CedarFloatReadBack resistance{92};
    CedarFloatReadBack millivolt{84};
    CedarFloatReadBack current4mA{36};
    CedarFloatReadBack current20mA{40};
};
