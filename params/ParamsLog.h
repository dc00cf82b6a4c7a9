#pragma once

#include <QLoggingCategory>

// Page-wide operations of the parameter framework: what was walked, where it stopped.
Q_DECLARE_LOGGING_CATEGORY(lcParams)
