/*
 * Defines the Cedar and Larch page category; logging rules enable or filter it by this name.
 */
#include "CedarPagesLog.h"

Q_LOGGING_CATEGORY(lcCedarPages, "tessel.pages.cedar")
