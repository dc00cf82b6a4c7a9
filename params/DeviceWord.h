#pragma once

// A scaled value (a typed value times the device's factor) as a device word: truncated
// toward zero, as the devices expect, except that the representation error of a typed
// decimal (1.005 x 1000 is 1004.99999... in binary) does not cost it its last digit.
// Values beyond the integer range saturate and not-a-number gives 0; the transaction
// then sends the low 16 bits.
int DeviceWordFromScaled(double scaled);

// A 16-bit two's complement value as the word that goes to the device: a negative value
// becomes value + 65536. The protocol's byte split expects 0..65535; a negative value
// would reach it as a high byte one too high (−6250 as 0xE896 instead of 0xE796).
int SignedDeviceWord(int value);
// A word that the device keeps as 16-bit two's complement, as the value it stands for:
// 32768 and above are value − 65536.
int SignedValueOfWord(int word);
// The same rule for any scaled value, without the int range: truncated toward zero, except
// that a value within the representation error of a whole number is that number.
double TruncateScaled(double scaled);
