#pragma once

#include "GraduationRecords.h"

#include <QStringList>

// The sensor types of the Cedar and Larch pages: the Cedar graduation groups whose proType
// is the current model's Cedar input type (SCedar inputType, not the Maple one).

// The sensor type chosen last on a Cedar or Larch page (read from the device or picked by
// the user); the range checks of both families and the monitor pages read it.
GraduationRecord& CurrentCedarGraduation();

// The display names of every record of every such group, in file order.
QStringList CedarGraduationNames();

// In the first such group: record n, the first record with this code, the first record
// with this display name; null when there is none.
const GraduationRecord* CedarGraduationAt(int index);
const GraduationRecord* CedarGraduationWithCode(int code);
const GraduationRecord* CedarGraduationNamed(const QString& display);
