/*
 * Defines the logging category that monitor workspace and page messages use.
 */
#include "MonitorLog.h"

Q_LOGGING_CATEGORY(lcMonitor, "tessel.monitor")
