/*
 * Asks the meter's manager for a reading with ":fetch?" and converts it with MeterReadingValue.
 */
#include "MeterLink.h"

#include "CCommManager.h"
#include "MeterFrame.h"

bool ReadMeterValue(CCommManager& meter, double& value)
{
    QString reading;
    if (!meter.QueryMeter(QStringLiteral(":fetch?"), reading))
        return false;
    value = MeterReadingValue(reading);
    return true;
}
