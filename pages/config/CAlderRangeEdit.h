#pragma once

#include "CSignalRangeEdit.h"

// A range end of an Alder isolator: current words in µA, voltage words signed in units of
// 0.4 mV (2500 per volt). An upload reads the side's type first and takes the word of
// that type; the unit label then follows the type, so that the later check and download
// treat the value in the unit it was read in. A type the program does not know leaves
// value and label as they were.
class CAlderRangeEdit : public CSignalRangeEdit {
public:
    CAlderRangeEdit(int typeAddress, const UnitRange& milliamp, const UnitRange& volt);

    bool Upload(CCommManager* manager) override;

    static constexpr double kMicroampsPerMilliamp = 1000.0;
    static constexpr double kStepsPerVolt = 2500.0;

private:
    int m_typeAddress;
};
