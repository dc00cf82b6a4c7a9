#pragma once

#include "CConfigPage.h"

class BirchSignalType;
class CSignalRangeEdit;

// A page of Birch signals (the input page, the output page): each signal is its type combo
// and the two ends of its range with their unit labels, which start at "mA". Choosing a
// type on the combo sets both labels of its signal; a value shown by an upload or a
// parameter file does not, so the labels keep what the user last chose. Refusals are titled
// "error"; there is no check between parameters.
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
