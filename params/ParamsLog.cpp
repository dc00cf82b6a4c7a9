/*
 * Defines the category ParamsLog.h declares, named tessel.params in logging filter rules.
 */
#include "ParamsLog.h"

Q_LOGGING_CATEGORY(lcParams, "tessel.params")
