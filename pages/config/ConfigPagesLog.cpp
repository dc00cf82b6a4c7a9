/*
 * Defines the configuration workspace's logging category, named tessel.pages.config.
 */
#include "ConfigPagesLog.h"

Q_LOGGING_CATEGORY(lcConfigPages, "tessel.pages.config")
