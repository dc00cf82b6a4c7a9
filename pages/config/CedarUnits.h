#pragma once

#include "CodeText.h"

#include <QStringList>

#include <optional>
#include <span>

// Process-value units of the Cedar-protocol transmitters: the codes of the PV unit
// register and, for the Larch family, the units a device can show for a sensor type.
// A code outside a table is no unit this program knows (the PV unit reads "Unknown");
// a text outside it is written as 32 (℃). ℃ is also the unit shown before anything
// was read.
std::span<const CodeText> CedarPvUnitCodes();
std::span<const CodeText> LarchPvUnitCodes();
const char* DefaultPvUnit();
constexpr int kDefaultPvUnitCode = 32;

// The unit list of the Larch PV unit selector before anything was read or chosen.
QStringList LarchInitialPvUnits();
// The units offered for a sensor type measured in `unit` (temperatures, resistances or
// voltages); empty for any other unit.
QStringList LarchPvUnitsLike(const QString& unit);
// The units offered once the device reported PV unit `code`; none when the list stays.
std::optional<QStringList> LarchPvUnitsOfCode(int code);

// A value typed in `unit`, expressed in the unit of the graduation ranges (℃, kΩ, mV),
// in single precision, so that the Larch range checks compare like with like.
float LarchToGraduationUnit(float value, const QString& unit);
