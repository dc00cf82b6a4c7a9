#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// How a Maple isolator reports its live values, and how its monitor page turns them into
// what it shows and writes. Pure functions: no controls, no port.
namespace MapleMonitorValues {

// A temperature travels as two words read one after the other, forming a 24-bit number
// in 1/256 °C from -300 °C. The Aducm361 devices send the low word first, the others the
// high word first.
enum class WordOrder { HighFirst, LowFirst };
WordOrder WordOrderOf(const QString& solutionMCU);

// The temperature of the words in the order read. The measured temperature counts only
// the low byte of its high word (the device keeps flags above it); the cold junction's
// high word counts whole.
enum class HighWord { LowByteOnly, Whole };
double AssembledTemperature(uint16_t first, uint16_t second, WordOrder order, HighWord high);

// A millivolt reading: hundredths of a millivolt from -150 mV.
double Millivolts(int word);

// The range word that saving a channel 1 range end writes, by the graduation's device
// code: a millivolt range its whole millivolts in hundredths from -150, a potentiometer
// its value as the configuration page writes it (thousandths), any other its whole units
// from -300, a negative word in 16-bit two's complement. None when the range register
// cannot hold it: a cut word would be a different range.
std::optional<int> RangeWord(int inputTypeCode, const QString& valueText);

// The channel 2 temperature of a two-channel device, from its output current and the
// channel 2 range: the range spread linearly over 4 to 20 mA.
double OutputBasedTemperature(double milliamperes, float upper, float lower);

// What a quantity that does not apply to the model shows.
QString NotApplicableText();

} // namespace MapleMonitorValues
