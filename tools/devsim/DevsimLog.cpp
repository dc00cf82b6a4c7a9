#include "DevsimLog.h"

Q_LOGGING_CATEGORY(lcDevsim, "tessel.devsim")
