#pragma once

#include <QString>

// Copies the folder tree from into to (created when missing), replacing files of the same
// name. Every copied file is readable by all and writable by its owner, whatever the source
// allowed: copies are taken from read-only places (an installed package) to be edited.
bool CopyTree(const QString& from, const QString& to);
