#pragma once

#include "CObjEditProcess.h"
#include "LarchReadBacks.h"

// A quantity the Larch calibration page reads back (LarchReadBacks), with the alarm texts
// of the calibration pages; where the device reports the quantity's unit, the unit label
// follows it.
class LarchReadBack : public CObjEditProcess {
public:
    explicit LarchReadBack(LarchReadBacks::Quantity quantity) : m_quantity(quantity) {}

    bool Upload(CCommManager* manager) override;

private:
    LarchReadBacks::Quantity m_quantity;
};
