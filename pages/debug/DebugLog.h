#pragma once

#include <QLoggingCategory>

// The debug workspace and pages: which pages a model got, what the calculator judged.
Q_DECLARE_LOGGING_CATEGORY(lcDebugPages)
