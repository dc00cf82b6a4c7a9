#pragma once

#include "ModbusRegister.h"

#include <QString>

// How the pages of the Vesk product line reach their devices, by family and, for the
// relay, by the model's SModbusVesk type ("Gorn", "Kestra" or any other text, compared
// exactly).

// The relay (slave 10), input and output pages: 500 ms before every transaction, none
// for "Gorn". The closing command waits the same pause.
ModbusLink VeskRelaySettingsLink(const QString& veskType);
// The relay's device-information page: 500 ms before each of its reads for "Kestra",
// none for the other types.
ModbusLink VeskRelayInfoLink(const QString& veskType);
// Whether the relay's output page ends with the closing command: not for "Gorn".
bool VeskRelaySendsClosing(const QString& veskType);

// The converter (slave 7): 300 ms before every transaction of its pages except the
// firmware-date read and the closing command (WithoutPause).
ModbusLink VeskConverterLink();
