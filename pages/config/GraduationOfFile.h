#pragma once

#include "GraduationRecords.h"
#include "ParameterFileRecord.h"

#include <QList>
#include <QString>

// The graduation record a parameter file selects, so that the current graduation agrees
// with the sensor type the file gives: the reference tables downloaded after the file's
// values must be those of the file's graduation, not of the one chosen before.
//
// The record is looked up by the file's "Graduation" value (the last one when the key
// occurs twice, as that is the value the parameter keeps) in the group of the model's
// input type. A file whose graduation value finds nothing there, or that has none, is
// looked up by position: its first value naming the group and its fifth the record (the
// layout of the installation's default files). Null when neither finds a record.
const GraduationRecord* GraduationOfFile(const ParameterFileRecord& file, const QList<GraduationGroup>& groups,
                                         const QString& inputType);

