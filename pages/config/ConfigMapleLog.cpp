/*
 * Defines the Maple pages' logging category, named tessel.pages.maple.
 */
#include "ConfigMapleLog.h"

Q_LOGGING_CATEGORY(lcConfigMaple, "tessel.pages.maple")
