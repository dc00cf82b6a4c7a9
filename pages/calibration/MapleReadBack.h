#pragma once

#include "CObjEditProcess.h"

// A value the Maple calibration page reads back from the device. Which register holds it
// can depend on the model's channel layout, and a quantity the model's input does not
// have shows "禁用" without a transaction; both are asked when the value is read, from the
// model as it is then.
class MapleReadBack : public CObjEditProcess {
public:
    bool Upload(CCommManager* manager) override;

    static QString NotApplicableText();

protected:
    // The model's input has the quantity.
    virtual bool Applies() const { return true; }
    // The transactions and the text; false when one failed.
    virtual bool Read(CCommManager& manager) = 0;
};
