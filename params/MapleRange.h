#pragma once

#include <QString>

// The measuring range of a Maple isolator as the device keeps it, by the graduation's
// device code: 136 (millivolts) in hundredths from -150, 67 (potentiometer) in
// thousandths, any other code in whole units from -300. Computed in single precision, as
// the device firmware does. Used by the configuration and the monitor pages alike.
//
// A range register is one word: 0 to 65535 for the codes 136 and 67, a 16-bit two's
// complement for any other code, whose range may start below -300 (-400 ℃ is 0xFF9C).

// The words a range register of the code holds, as numbers before the 16-bit split.
struct MapleRangeWords {
    int lowest;
    int highest;
};
MapleRangeWords MapleRangeWordsOf(int inputTypeCode);

// A range value as the device word.
int MapleRangeWord(int inputTypeCode, double value);
// A device word as the range value, and as the configuration page shows it.
float MapleRangeValue(int inputTypeCode, int word);
QString MapleRangeText(int inputTypeCode, int word);
