#pragma once

#include <QtGlobal>

// How the Maple devices take a value wider than a word: a high and a low part written to
// the two words of a pair of addresses.

// The parts by the devices' own rule: high = value / 65535, low = value - high x 65535
// (65535, not 65536: the firmware puts the value together that way).
struct MapleWordParts {
    qint64 high;
    qint64 low;
};
MapleWordParts SplitIntoMapleWords(qint64 value);

// Where each part goes in the pair starting at `first` (first, first + 2): an Aducm361
// keeps the low part first, the C8051F350 the high part.
struct MapleWordAddresses {
    int high;
    int low;
};
MapleWordAddresses MapleWordPairAddresses(int first, bool aducm361);
