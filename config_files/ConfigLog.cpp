#include "ConfigLog.h"

Q_LOGGING_CATEGORY(lcConfigFiles, "tessel.config")
