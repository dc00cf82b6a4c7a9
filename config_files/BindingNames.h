#pragma once

#include "ModelRecords.h"

#include <QString>
#include <span>

// The names by which a model version binds its pages and its device-type feature. A name
// outside a field's list selects nothing for that position (no page, no feature). The
// page workspaces resolve these names to page classes; their tables must agree with this
// one, which is also what the configuration check compares the model file against.
struct BindingField {
    const char* attribute;  // the version attribute, e.g. "typeDlgDevInfo"
    QString ModelVersionRecord::*member;
    std::span<const char* const> names;
};

std::span<const BindingField> PageAndFeatureBindings();

// The protocol names a serial port type must have for a model to communicate through it.
std::span<const char* const> ProtocolNames();

bool IsBindingName(std::span<const char* const> names, const QString& name);
