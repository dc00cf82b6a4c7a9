#pragma once

#include "FileTree.h"
#include "QtPrinters.h"

#include <QString>

// Folders of the source and build trees, handed to the tests by CTest.
QString SourceDir();
QString BinaryDir();
// The demo installation's "ConfigFile" folder.
QString DemoConfigDir();
// Copies the demo's ConfigFile folder into dir (dir/ConfigFile/...).
bool CopyDemoInstallation(const QString& dir);
