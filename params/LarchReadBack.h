#pragma once

#include "CObjEditProcess.h"
#include "CedarCodes.h"
#include "LarchReadBacks.h"

// A quantity a Larch page reads back (LarchReadBacks), with the alarm texts of that page's
// workspace; where the device reports the quantity's unit, the unit label follows it.
class LarchReadBack : public CObjEditProcess {
public:
    LarchReadBack(LarchReadBacks::Quantity quantity, AlarmTable alarms) : m_quantity(quantity), m_alarms(alarms) {}

    bool Upload(CCommManager* manager) override;

private:
    LarchReadBacks::Quantity m_quantity;
    AlarmTable m_alarms;
};
