/*
 * Splits a value wider than a word into the Maple devices' high and low parts, and orders the two
 * addresses of a pair by MCU.
 */
#include "MapleTwoWords.h"

namespace {
constexpr qint64 kPartDivisor = 65535;
constexpr int kSecondWordOffset = 2;
}

MapleWordParts SplitIntoMapleWords(qint64 value)
{
    // For example, 100000 gives high 1 and low 100000 − 65535 = 34465.
    const qint64 high = value / kPartDivisor;
    return {high, value - high * kPartDivisor};
}

MapleWordAddresses MapleWordPairAddresses(int first, bool aducm361)
{
    const int second = first + kSecondWordOffset;
    return aducm361 ? MapleWordAddresses{second, first} : MapleWordAddresses{first, second};
}
