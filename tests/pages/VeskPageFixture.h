#pragma once

#include "CedarPageFixture.h"
#include "DeviceFields.h"
#include "PauseSeam.h"

// A Vesk device on a simulated line with instant replies, the demo installation loaded and
// a model of the device's SModbusVesk type as the current one; the port is opened with the
// demo's Modbus settings (even parity, which the pseudo-terminal does not take). The pages'
// pauses are kept instead of waited, each with the number of requests the device had
// received by then. The page helpers are those of the Cedar page tests.
class VeskPageFixture : public CedarPageFixture {
public:
    enum class Device { Relay, GornRelay, KestraRelay, Converter };

protected:
    void SetUp() override;
    void TearDown() override;
    void StartDevice(Device device);
    // Makes a model of the device's SModbusVesk type the current one; its slave address.
    static uint8_t UseModelOf(Device device);

    // What the device received since power-on: "function@register:value" (the count of a
    // read), and where its closing commands came in that list.
    QStringList Received();
    std::vector<std::size_t> ClosingsAt();
    // A picture of the page as it is now, in <build>/screenshots, for a person to look at.
    static void SavePicture(QWidget& page, const char* name);
    uint16_t Word(uint16_t address) { return static_cast<uint16_t>(Effective(address, 1)); }
    void SetWord(uint16_t address, uint16_t value) { SetEffective(address, 1, value); }

    struct Pause {
        int ms;
        qsizetype requestsBefore;
        bool operator==(const Pause&) const = default;
    };
    QList<Pause> pauses;

private:
    PauseHandler m_previousPause;
};
