#pragma once

#include "DeviceFamily.h"

#include <cstdint>

// A device of the Maple isolator family (Regular protocol), a 16-bit register per
// address. So far it knows what the start of communication touches: the channel layout
// the device was built with, in its register, and the closing command that ends every
// transfer. Every other address is a plain register.
class MapleFamily : public DeviceFamily {
public:
    static constexpr uint16_t kChannelLayoutAddress = 0x0100;
    static constexpr uint16_t kClosingAddress = 0x01FF;
    static constexpr uint8_t kClosingCommand = 13;

    // Channel layout codes: one input and one output, one input and two outputs, two of each.
    static constexpr uint16_t kOneInOneOut = 11;
    static constexpr uint16_t kOneInTwoOut = 12;
    static constexpr uint16_t kTwoInTwoOut = 22;

    explicit MapleFamily(uint16_t channelLayout = kOneInOneOut);

    void InitialiseMemory(RegisterMemory& memory) override;
    DeviceAnswer Handle(const DeviceFields& request, RegisterMemory& memory) override;

private:
    uint16_t m_channelLayout;
};
