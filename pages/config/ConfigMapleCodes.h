#pragma once

#include "GraduationChoice.h"
#include "MapleRange.h"

#include <QString>

// The Maple family's device codes and scalings, as the pages and the simulator agree on
// them. Pure functions: no controls, no port.

// The sensor type chosen for the Maple pages: the range parameters scale and check with
// it and the input page downloads its reference tables. The current model record holds it;
// the sensor-type upload, the sensor-type combo and an applied parameter file replace it.
GraduationRecord& CurrentGraduation();

// Damping: the settings 0 to 9 have their own device codes, anything else stores 16;
// a code of no setting reads as "10".
int MapleDampingCode(int setting);
QString MapleDampingText(int code);

// The device-type code that a model of this input kind ("RTD", "TC", "UniV", "R", "mV")
// writes; any other kind writes the thermal resistance code.
int MapleDeviceTypeCode(const QString& inputType);
// The text of a device-type code in the current language ("Unknown" for a foreign code).
QString MapleDeviceTypeText(int code);

// The sensor types of the Maple pages: the Maple graduation groups of the current model's
// input kind (SMapleZorv inputType).
GraduationChoice MapleGraduations();
