#pragma once

#include "CConfigPage.h"

class BirchSignalType;
class CSignalRangeEdit;

// A page of Birch signals (the input page, the output page): each signal is its type combo
// and the two ends of its range with their unit labels, which start at "mA". Both labels of
// a signal follow the type its combo shows, chosen by the user or shown from an upload, a
// parameter file or a station's value, and a range end uploaded reads the device's type
// first (CSignalTypeCombo). Refusals are titled "error"; there is no check between
// parameters.
class CBirchSignalPage : public CConfigPage {
    Q_OBJECT
public:
    static constexpr char kRefusalCaption[] = "error";

    struct SignalNames {
        ParamNames type;
        ParamNames upper;
        ParamNames lower;
    };

protected:
    CBirchSignalPage(CCommManager* manager, QWidget* parent);

    // The rows of one signal, in the order type, upper end, lower end.
    void AddSignal(BirchSignalType& type, CSignalRangeEdit& upper, CSignalRangeEdit& lower, const SignalNames& names);
};
