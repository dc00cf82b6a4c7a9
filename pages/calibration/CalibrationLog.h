#pragma once

#include <QLoggingCategory>

// The calibration workspace and pages: which page a model got, what a calibration step read.
Q_DECLARE_LOGGING_CATEGORY(lcCalibration)
