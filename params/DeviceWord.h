#pragma once

// A scaled value (a typed value times the device's factor) as a device word: truncated
// toward zero, as the devices expect, except that the representation error of a typed
// decimal (1.005 x 1000 is 1004.99999... in binary) does not cost it its last digit.
// Values beyond the integer range saturate and not-a-number gives 0; the transaction
// then sends the low 16 bits.
int DeviceWordFromScaled(double scaled);

// The same rule for any scaled value, without the int range: truncated toward zero, except
// that a value within the representation error of a whole number is that number.
double TruncateScaled(double scaled);
