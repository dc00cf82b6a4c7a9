#pragma once

#include <QString>
#include <cstdint>

// The texts of the small state codes that the safety temperature transmitters (Cedar) and
// the temperature transmitters (Larch) report: self-diagnosis, alarm and unit. Used by the
// read-back values of the calibration pages and by the monitor pages.

// The self-diagnosis code (Cedar): 1 to 21 concern the master processor, 31 to 48 the
// slave; every code without a text is "未知".
QString DiagnosisText(uint16_t code);

// The two alarm tables in use: the calibration pages know the cold-junction overflows,
// the monitor pages know the output fault.
enum class AlarmTable { Calibration, Monitor };
QString AlarmText(uint16_t code, AlarmTable table);

// The unit of a measured value; an unknown code reads "Unkown" in English, "未知" in
// Chinese. Only the low 8 bits of the code count.
QString UnitText(uint8_t code);

// The unit of a range point: current units have no place there and read "℃", as does
// every unknown code.
QString RangeUnitText(uint8_t code);
