#pragma once

class CCommManager;

// One measurement of the reference multimeter through its manager: ":fetch?" and the
// reading's value (never negative, see MeterReadingValue). False when the query failed;
// the manager has told the user then.
bool ReadMeterValue(CCommManager& meter, double& value);
