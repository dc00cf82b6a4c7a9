#pragma once

#include "GraduationChoice.h"

// The sensor types of the Cedar and Larch pages: the Cedar graduation groups whose proType
// is the current model's Cedar input type (SCedar inputType, not the Maple one).
GraduationChoice CedarGraduations();

// The sensor type chosen last on a Cedar or Larch page (read from the device or picked by
// the user); the range checks of both families and the monitor pages read it.
GraduationRecord& CurrentCedarGraduation();
