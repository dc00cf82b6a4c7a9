#pragma once

#include "GraduationRecords.h"

#include <QList>
#include <QString>

// Reads the graduation file: top-level elements "SMapleZorv", "SCedar" and "VeskVMA",
// each a list of groups of entries with their reference tables. The three lists are
// emptied first. The working entry and group are reused across the whole file (what an
// entry or group does not give carries over), except that every entry starts with empty
// tables. False when the file does not load, a top-level element has another name, a
// group has no attribute or an entry lacks "table", "invTable" or "cjcTable"; the groups
// read completely until then stay in their lists.
bool ReadGraduationXml(const QString& path, QList<GraduationGroup>& mapleZorvGroups,
                       QList<GraduationGroup>& cedarGroups, QList<GraduationGroup>& veskGroups);

