#pragma once

#include "DeclaredFamily.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

// The Modbus RTU devices of the Vesk product line: the temperature relay (slave 10) in
// its three register maps and the signal converter (slave 7). Settings are holding
// registers (function 3 reads, 6 writes); what the device reports about itself is in
// input registers, which only function 4 reads: a read with the other function, like any
// register the device does not have, gets no reply. The closing command (relay: 0xAA to
// 0x201, none on a "Gorn" relay; converter: 3 to 0x200) makes the device take its new
// settings and is not answered. The family keeps every request it was sent since
// power-on, so that the place of each closing command in the sequence can be seen.
//
// At power-on a relay is a PT100 relay wired with three wires, alarms at 80.0 and
// 20.0 ℃ in window mode, hysteresis 2.0 ℃, power-up delay 2.0 s, alarm and cancel delays
// 1.0 s, relays switching together; a converter takes 4-20 mA (input type code 5) over
// its whole range and puts out 0-10 V.
class VeskFamily : public DeclaredFamily {
public:
    static constexpr uint8_t kRelaySlave = 10;
    static constexpr uint8_t kConverterSlave = 7;

    // The relay's register maps, by the SModbusVesk type of its model.
    enum class RelayVariant { General, Gorn, Kestra };
    // The variant with this name ("general", "Gorn", "Kestra"), or none.
    static std::optional<RelayVariant> RelayVariantNamed(const QString& name);
    static QString RelayVariantNames();

    static std::unique_ptr<VeskFamily> Relay(RelayVariant variant = RelayVariant::General);
    static std::unique_ptr<VeskFamily> Converter();

    void InitialiseMemory(RegisterMemory& memory) override;
    DeviceAnswer Handle(const DeviceFields& request, RegisterMemory& memory) override;

    // Since power-on: every request sent to this device, answered or not, in order; and
    // for each closing command its place in that list (0 for the first request).
    const std::vector<DeviceFields>& Received() const { return m_received; }
    const std::vector<std::size_t>& ClosingsAt() const { return m_closingsAt; }

private:
    explicit VeskFamily(const FamilyDeclaration& declaration);

    std::vector<DeviceFields> m_received;
    std::vector<std::size_t> m_closingsAt;
};
