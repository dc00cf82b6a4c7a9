#pragma once

#include "CedarDrivenPoint.h"

// An output point of the Cedar and Larch pages: the device drives its output to the point and
// the technician types what the reference instrument measures. selectorCtrl is the page's
// output-type combo ("0/4-20mA", "0/2-10V"); the output type is stored with the point, and a
// voltage output's volts are stored as the equivalent current (2 V as 4, 10 V as 20). The
// limit check compares the number as typed.
class QComboBox;
class QGridLayout;

class CedarOutputPoint : public CedarDrivenPoint {
public:
    struct Registers {
        int driveCommand;       // drives the output to the point
        int outputTypeAddress;  // byte: 0 current, 1 voltage output
        int valueAddress;       // float: the measured value
    };
    CedarOutputPoint(Registers registers, CaliLimitPair limits)
        : CedarDrivenPoint(registers.driveCommand, registers.valueAddress, std::move(limits)),
          m_outputTypeAddress(registers.outputTypeAddress)
    {
    }

    // Output type, value, commit; each only after the one before succeeded.
    bool SaveValue(CCommManager* manager) override;

    static constexpr int kVoltageOutputIndex = 1;

    // The pages' output-type combo for their 4 mA and 20 mA points, at the start of `grid`,
    // first item selected: the points' buttons then name the points of the chosen type
    // ("4mA"/"20mA", "2V"/"10V").
    static QComboBox* AddOutputTypeCombo(QGridLayout* grid, CedarOutputPoint& at4mA, CedarOutputPoint& at20mA);

private:
    bool IsVoltageOutput() const;

    int m_outputTypeAddress;
};
