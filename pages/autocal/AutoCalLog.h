#pragma once

#include <QLoggingCategory>

// Automatic calibration: assistant runs, remote-control commands and replies, the
// multimeter and UDP settings panes.
Q_DECLARE_LOGGING_CATEGORY(lcAutoCal)
