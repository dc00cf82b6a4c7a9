#pragma once

#include "CalibrationPoint.h"
#include "ModelRecords.h"

// One end of the measuring range on a monitor page. Its value must lie within the
// measuring limits of the family's current sensor type, compared as a whole number (the
// fraction dropped, as the device's range is kept); outside them the value box takes the
// focus and the message names the sensor type.
class MonitorRangePoint : public CalibrationPoint {
public:
    enum class End { Upper, Lower };

    MonitorRangePoint(End end, GraduationRecord ModelVersionRecord::*graduation) : m_end(end), m_graduation(graduation) {}

    bool CheckCaliLimit() override;

protected:
    const GraduationRecord& Graduation() const;

private:
    End m_end;
    GraduationRecord ModelVersionRecord::*m_graduation;
};
