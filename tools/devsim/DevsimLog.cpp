#include "DevsimLog.h"

// Quiet unless asked for (tessel-devsim --verbose, or QT_LOGGING_RULES="tessel.devsim.debug=true"):
// a simulator logging every frame would drown the output of the tests that use it.
Q_LOGGING_CATEGORY(lcDevsim, "tessel.devsim", QtInfoMsg)
