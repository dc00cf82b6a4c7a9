#pragma once

#include "CConfigPage.h"
#include "CModbusCodeCombo.h"
#include "CModbusWordEdit.h"
#include "CObjComboProcess.h"
#include "CVeskDelayEdit.h"

#include <optional>

struct VeskRelayMap;

// Input of a Vesk temperature relay: sensor type, wiring, power-up delay, hysteresis and
// the upper and lower alarm. A PT100 sensor measures in ℃ (tenths in the device), a PTC
// sensor in Ω; the unit labels of the last three say which, and the sensor type switches
// them (and the wirings a PTC allows). The register map, the pauses and the sensor types
// on offer follow the model's SModbusVesk type.
class CfgVeskTMRInputInfo : public CConfigPage {
    Q_OBJECT
public:
    explicit CfgVeskTMRInputInfo(CCommManager* manager, QWidget* parent = nullptr);

    // The parameters' own checks, then: the lower alarm not above the upper one, and at
    // least 20 ℃ (or 200 Ω) between them.
    bool CheckAll() override;

    static constexpr char kRefusalCaption[] = "error";

protected:
    // Sensor type: PT100 (code 1) or PTC (code 2). Reading or writing it sets the unit
    // labels and wirings of the page.
    class CObjSensorType : public CObjComboProcess {
    public:
        CObjSensorType(CfgVeskTMRInputInfo& page, const ModbusLink& link, std::optional<int> address);
        bool Upload(CCommManager* manager) override;
        bool Download(CCommManager* manager) override;

    private:
        CfgVeskTMRInputInfo& m_page;
        std::optional<ModbusRegister> m_register;  // none: a "Gorn" relay, always PT100
    };

    class CObjWiring : public CModbusCodeCombo {
    public:
        explicit CObjWiring(const ModbusRegister& reg);
    };

    class CObjPowerupDelay : public CVeskDelayEdit {
    public:
        using CVeskDelayEdit::CVeskDelayEdit;
    };

    // A temperature (signed tenths of ℃) or a resistance (signed Ω), as the parameter's
    // unit label reads at the moment of the transfer or check.
    class CTemperatureOrResistance : public CModbusWordEdit {
    public:
        struct Limits {
            int maxDegrees;
            int minDegrees;
            int maxOhms;
        };
        CTemperatureOrResistance(const ModbusRegister& reg, const Limits& limits);
        bool CheckValue() override;
        bool IsTemperature() const;

    protected:
        WordScaling CurrentScaling() const override;

    private:
        Limits m_limits;
    };

    class CObjHysteresis : public CTemperatureOrResistance {
    public:
        explicit CObjHysteresis(const ModbusRegister& reg);
    };

    class CObjAlarmUpper : public CTemperatureOrResistance {
    public:
        explicit CObjAlarmUpper(const ModbusRegister& reg);
    };

    class CObjAlarmLower : public CTemperatureOrResistance {
    public:
        explicit CObjAlarmLower(const ModbusRegister& reg);
    };

private:
    CfgVeskTMRInputInfo(CCommManager* manager, const VeskRelayMap& map, const ModbusLink& link, QWidget* parent);

    void OnSensorActivated(int index);
    // The wirings a sensor allows (three for a PT100, two-wire alone for a PTC), the
    // first one selected, and the unit of the temperature-or-resistance values.
    void ShowSensor(bool pt100);
    // The device has sensor `code` (read or written): a PT100 gets its three wirings back
    // if it had a PTC's one, a PTC its one if it had three; the unit follows the sensor.
    // Any other code changes nothing.
    void SensorOnDevice(int code);
    void FillWirings(bool pt100);
    void SetUnits(const QString& unit);

    CObjSensorType m_sensorType;
    CObjWiring m_wiring;
    CObjPowerupDelay m_powerupDelay;
    CObjHysteresis m_hysteresis;
    CObjAlarmUpper m_alarmUpper;
    CObjAlarmLower m_alarmLower;
};
