#pragma once

#include "DeviceFamily.h"

#include <cstdint>

// The Maple temperature isolators (Regular protocol). At power-on the memory holds what a
// technician finds on a fresh bench device: a Pt100 isolator, range 0 to 100 °C, one
// input and one output unless built with another channel layout, NAMUR output limits and
// alarms, damping 1 s, firmware 1.05, device number 240307, inspected 2024-3-7.
// Registers are read and written as plain words; besides that the device takes the
// closing command (13 at 0x01FF) and the reference table download (20 at 0x1800 starts
// it, 21 stores one word), which it keeps where the words were addressed, so that a test
// can compare the table areas word by word with the graduation record.
class MapleFamily : public DeviceFamily {
public:
    // Register map (Regular addresses).
    static constexpr uint16_t kFirmwareVersion = 0x000C;   // version x 100
    static constexpr uint16_t kChannelLayoutAddress = 0x0100; // 11, 12 or 22
    static constexpr uint16_t kLowerCH2 = 0x0104;
    static constexpr uint16_t kUpperCH2 = 0x0106;
    static constexpr uint16_t kYearAndGraduation = 0x0110; // year - 2000, graduation code
    static constexpr uint16_t kDeviceNumberLow = 0x0112;
    static constexpr uint16_t kDeviceNumberHigh = 0x0114;
    static constexpr uint16_t kMonthAndDay = 0x0116;       // month x 100 + day
    static constexpr uint16_t kLowerCH1 = 0x011C;
    static constexpr uint16_t kUpperCH1 = 0x011E;
    static constexpr uint16_t kLowerAlarm = 0x0126;        // mA x 1000
    static constexpr uint16_t kUpperAlarm = 0x012E;
    static constexpr uint16_t kBreakAlarm = 0x0146;
    static constexpr uint16_t kDeviceType = 0x014A;
    static constexpr uint16_t kOffset = 0x014C;            // (offset + 10) x 256
    static constexpr uint16_t kDamping = 0x014E;           // code in both bytes
    static constexpr uint16_t kShortAlarm = 0x015E;
    static constexpr uint16_t kOutputLower = 0x018A;
    static constexpr uint16_t kOutputUpper = 0x018C;
    static constexpr uint16_t kClosingAddress = 0x01FF;
    // Reference table areas: word i of each table at base + 2i.
    static constexpr uint16_t kTableBase = 0x1800;
    static constexpr uint16_t kInvTableBase = 0x1900;
    static constexpr uint16_t kCjcTableBase = 0x1980;
    static constexpr uint16_t kTableAreaEnd = 0x1A00;

    static constexpr uint8_t kClosingCommand = 13;
    static constexpr uint8_t kTableStartCommand = 20;
    static constexpr uint8_t kTableWordCommand = 21;

    // Channel layout codes: one input and one output, one input and two outputs, two of each.
    static constexpr uint16_t kOneInOneOut = 11;
    static constexpr uint16_t kOneInTwoOut = 12;
    static constexpr uint16_t kTwoInTwoOut = 22;

    explicit MapleFamily(uint16_t channelLayout = kOneInOneOut);

    void InitialiseMemory(RegisterMemory& memory) override;
    DeviceAnswer Handle(const DeviceFields& request, RegisterMemory& memory) override;

    // Since power-on: every request, the closing commands, the table downloads begun.
    int Requests() const { return m_requests; }
    int ClosingCommands() const { return m_closingCommands; }
    int TableDownloads() const { return m_tableDownloads; }

private:
    uint16_t m_channelLayout;
    int m_requests = 0;
    int m_closingCommands = 0;
    int m_tableDownloads = 0;
};
