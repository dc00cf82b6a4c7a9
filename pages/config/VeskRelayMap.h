#pragma once

#include <QString>

#include <optional>

// Where a Vesk relay keeps what its pages show, by the register map of the model's
// SModbusVesk type ("Gorn", "Kestra" or any other text, compared exactly). The settings
// are holding registers, one 16-bit word each; the information registers are input
// registers (function 4).
struct VeskRelayMap {
    // Settings of the input and output pages. "Gorn" has no sensor-type register: its
    // sensor is always a PT100.
    std::optional<int> sensorType;
    int powerupDelay;
    int alarmUpper;
    int alarmLower;
    int alarmDelay;
    int alarmCancelDelay;
    int alarmMode;
    int hysteresis;
    int relayMode;
    int wiring;
    // The firmware version (`versionWords` words) and date (year, month, day).
    int firmwareVersion;
    int versionWords;
    int firmwareDate;
    // How many of the alarm modes (codes 0 up) the variant knows.
    int alarmModes;
};

const VeskRelayMap& VeskRelayMapOf(const QString& veskType);

// The closing command of the relays that take one (VeskRelaySendsClosing): this value
// written to this register, unanswered.
constexpr int kVeskRelayClosingRegister = 0x201;
constexpr quint16 kVeskRelayClosingValue = 0xAA;

// The current model's SModbusVesk type.
QString CurrentVeskType();
