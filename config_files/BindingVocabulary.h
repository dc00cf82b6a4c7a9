#pragma once

#include "ModelRecords.h"

#include <QList>
#include <QStringList>
#include <utility>

// What the binding names of a model version select in this build. The names belong to the
// tables that resolve them: the workspaces' page tables, the table of device-type features
// and the protocol table. The program collects them from there for the configuration
// check, which sits below all of those layers.
struct BindingVocabulary {
    using Field = QString ModelVersionRecord::*;
    // The names that select a page (for typeFeature: a feature) in this build, by binding
    // field. A binding field without an entry selects nothing, whatever its name.
    QList<std::pair<Field, QStringList>> selecting;
    // The protocols a model's serial port type may name for the device to communicate.
    QStringList protocols;
};
