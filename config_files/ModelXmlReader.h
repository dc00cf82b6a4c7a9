#pragma once

#include "ModelRecords.h"
#include "XmlField.h"

#include <QList>
#include <QString>
#include <span>

// Reads the model catalogue (series > models > versions with their family blocks).
// One working record per level is reused for the whole file, so what an element does not
// give carries over from the element of the same level read before it; the child lists
// (models of a series, versions of a model) start empty for every element.
// False when the file does not load or a series, model or version element has no
// attribute at all; the series read completely until then stay in seriesList.
bool ReadModelXml(const QString& path, QList<SeriesRecord>& seriesList);

// The attributes of a model version element and the fields they fill, in the order the
// reader takes them.
std::span<const XmlField<ModelVersionRecord>> ModelVersionAttributes();
