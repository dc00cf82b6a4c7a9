/*
 * Defines the automatic calibration logging category, named tessel.autocal.
 */
#include "AutoCalLog.h"

Q_LOGGING_CATEGORY(lcAutoCal, "tessel.autocal")
