#pragma once

#include "GraduationChoice.h"

// The input types of the Vesk converter: the first group of the VeskVMA graduation list,
// whatever its proType.
GraduationChoice VeskInputTypes();

// The input type read from the converter or chosen by the user last.
GraduationRecord& CurrentVeskGraduation();

// The input type the converter's limits are checked against: the one named by the input
// type's value text (the type that will be downloaded with them, also when the text came
// from a parameter file or a flow), else the current one.
const GraduationRecord& VeskGraduationNamed(const QString& inputTypeText);
