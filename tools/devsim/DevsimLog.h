#pragma once

#include <QLoggingCategory>

// Every request and reply of the simulator is logged here in hex at debug level.
Q_DECLARE_LOGGING_CATEGORY(lcDevsim)
