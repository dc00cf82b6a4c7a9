#pragma once

#include "CedarCodes.h"

#include <QString>
#include <cstdint>

class CCommManager;

// What a Larch device reports about its measurement, read back alike by the Larch
// calibration page and the Larch monitor page: where each quantity lives, how it is shown,
// on which models it exists, and which measured quantities apply to the input category the
// device is in. The pages differ only in captions and in the alarm table they show.
namespace LarchReadBacks {

enum class Quantity {
    Alarm,         // alarm state word
    PrimaryValue,  // the primary variable, in the unit the device reports
    Resistance,    // measured resistance (sensor or potentiometer)
    Millivolts,    // measured millivolts
    ColdJunction,  // cold-junction temperature
    Output,        // output current, mA
};

// Registers (Cedar protocol).
constexpr int kCategoryRegister = 2;    // byte: the device's input category
constexpr int kUnitCodeRegister = 125;  // byte: unit code of the primary variable
constexpr int kAlarmRegister = 202;     // word
constexpr int kPrimaryValueRegister = 212;  // float
constexpr int kOutputRegister = 192;    // float

// The text of a quantity that does not apply to the device's input category.
QString NotApplicableText();

// Millivolts and cold junction exist on every model but the RTD models.
bool IsPresent(Quantity quantity, const QString& inputType);

// What a measured quantity (resistance, millivolts, cold junction) shows in an input
// category: read from a float register, "禁用" without a transaction, or (categories the
// device does not define) the text it showed before.
struct CategoryReading {
    enum class Kind { Read, NotApplicable, Unchanged };
    // The unit of a reading: the label's own (millivolts, cold junction), ohms (a sensor's
    // resistance) or what the unit code says (a potentiometer's resistance). A resistance
    // always sets its unit, or one read in kΩ would leave the label wrong for the next.
    enum class Unit { Labelled, Ohms, FromUnitCode };
    Kind kind;
    int address = 0;  // Read: the float register
    Unit unit = Unit::Labelled;
};
CategoryReading ReadingInCategory(Quantity quantity, uint8_t category);

// The unit of a potentiometer's resistance by the device's unit code: "kΩ", "MΩ", else "Ω".
QString ResistanceUnit(uint8_t unitCode);

// A reading as the pages show it: three decimals.
QString ReadingText(float value);

// Reads one quantity the way both pages do: `text` gets the value, `unit` the unit the
// device reports where the quantity's unit follows the device (the primary value, a
// potentiometer's resistance) and stays as it is otherwise. A measured quantity first reads
// the input category. False when a transaction failed (the manager has reported it).
bool Upload(CCommManager& manager, Quantity quantity, AlarmTable alarms, QString& text, QString& unit);

} // namespace LarchReadBacks
