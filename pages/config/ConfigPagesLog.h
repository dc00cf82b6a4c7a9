#pragma once

#include <QLoggingCategory>

// The configuration workspace: pages built, whole-device operations and parameter files.
Q_DECLARE_LOGGING_CATEGORY(lcConfigPages)
