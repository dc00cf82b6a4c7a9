#pragma once

#include "CSignalRangeEdit.h"

// A range end of an Alder isolator: current words in µA, voltage words signed in units of
// 0.4 mV (2500 per volt); refusals titled as the Alder pages title theirs.
class CAlderRangeEdit : public CSignalRangeEdit {
public:
    CAlderRangeEdit(const UnitRange& milliamp, const UnitRange& volt);

    static constexpr double kMicroampsPerMilliamp = 1000.0;
    static constexpr double kStepsPerVolt = 2500.0;
};
