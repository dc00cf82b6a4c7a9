#pragma once

#include <QLoggingCategory>

// Reading and writing of the configuration files.
Q_DECLARE_LOGGING_CATEGORY(lcConfigFiles)
