#pragma once

#include "CObjDatePickerProcess.h"

// An inspection date a Cedar-protocol device (Cedar, Larch, Rowan) keeps as one 32-bit
// register holding year × 10000 + month × 100 + day (read with command 32, written with
// command 31). A date the device reports outside the accepted ones is refused as the
// family says.
class CCedarDatePicker : public CObjDatePickerProcess {
public:
    CCedarDatePicker(int address, const DeviceDateRefusal& refusal);

    bool Upload(CCommManager* manager) override;
    bool Download(CCommManager* manager) override;

private:
    int m_address;
    DeviceDateRefusal m_refusal;
};
