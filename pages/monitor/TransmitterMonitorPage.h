#pragma once

#include "MonitorValuePage.h"

// The template the Cedar and Larch transmitter pages share: the read-back values in a
// fixed order (the diagnosis only where the family has one; millivolts and cold junction
// only where the model measures them) and the two range ends of the process value. All
// captions are Chinese in either language.
class TransmitterMonitorPage : public MonitorValuePage {
    Q_OBJECT
protected:
    using MonitorValuePage::MonitorValuePage;

    struct ReadBacks {
        CConfigObjProcess* diagnosis;  // null: the family reports none
        CConfigObjProcess* alarm;
        CConfigObjProcess* processValue;
        CConfigObjProcess* resistance;
        CConfigObjProcess* millivolts;
        CConfigObjProcess* coldJunction;
        CConfigObjProcess* output;
    };
    // Adds the rows; called by the family page once its objects exist.
    void BuildRows(const ReadBacks& values, bool hasMillivolts, const SelectAllToggle& toggle, CSetObjProcess& upper,
                   CSetObjProcess& lower);
};
