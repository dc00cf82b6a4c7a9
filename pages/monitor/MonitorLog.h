#pragma once

#include <QLoggingCategory>

// The monitor workspace and value pages: which page a model got, what a range save did.
Q_DECLARE_LOGGING_CATEGORY(lcMonitor)
