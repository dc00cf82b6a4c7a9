/*
 * Defines the calibration logging category, named "tessel.calibration".
 */
#include "CalibrationLog.h"

Q_LOGGING_CATEGORY(lcCalibration, "tessel.calibration")
