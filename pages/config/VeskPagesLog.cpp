/*
 * Defines the logging category the Vesk configuration pages write refusals to.
 */
#include "VeskPagesLog.h"

Q_LOGGING_CATEGORY(lcVeskPages, "tessel.pages.vesk")
