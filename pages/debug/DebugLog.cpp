/*
 * Defines the debug pages' logging category, named "tessel.debug".
 */
#include "DebugLog.h"

Q_LOGGING_CATEGORY(lcDebugPages, "tessel.debug")
