#include "ConfigLog.h"

// Debug messages (each file read) are off unless enabled by QT_LOGGING_RULES.
Q_LOGGING_CATEGORY(lcConfigFiles, "tessel.config", QtInfoMsg)
