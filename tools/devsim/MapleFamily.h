#pragma once

#include "DeclaredFamily.h"
#include "FixedOutput.h"

#include <cstdint>

// The Maple temperature isolators (Regular protocol). At power-on the memory holds what a
// technician finds on a fresh bench device: a Pt100 isolator, range 0 to 100 °C, one
// input and one output unless built with another channel layout, NAMUR output limits and
// alarms, damping 1 s, firmware 1.05, device number 240307, inspected 2024-3-7, the
// calibration values of a calibrated device (each output's its own, so that a page reading
// the other output's can be told) and the readings of 25 °C at the input; a second output
// carries 12 mA, a second input measures 50 °C.
//
// Where an output's calibration is kept depends on the processor: channel 1's at 320 and
// 322, channel 2's at 288 and 290, except on a single-output Aducm361, which keeps its
// 4 mA value at 288 and its 20 mA value at 322 (320 and 290 hold nothing it uses).
//
// Registers are read (command 2) and written (command 1) as plain words. Besides that the
// device takes the closing command (13 at 0x01FF, which also ends a calibration step or a
// fixed output), the reference table download (20 at 0x1800 clears the table areas, 21
// stores one word where it was addressed, so that a test can compare the table areas word
// by word with the graduation record) and the commands of its calibration page: 10 and 11
// measure the input with resistance excitation or as millivolts and answer converter codes
// measured now (live values, not the codes that a read of the same register returns), 12
// drives an output to a converter code, which its output reading then shows.
class MapleFamily : public DeclaredFamily {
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
    // Calibration: stored 4 and 20 mA values (µA) of each output, converter codes and output
    // readings (µA) of each channel.
    static constexpr uint16_t k4mACH2 = 288;
    static constexpr uint16_t k20mACH2 = 290;
    static constexpr uint16_t k4mACH1 = 320;
    static constexpr uint16_t k20mACH1 = 322;
    static constexpr uint16_t kCode1CH1 = 358;
    static constexpr uint16_t kCode2CH1 = 360;
    static constexpr uint16_t kCode1CH2 = 264;
    static constexpr uint16_t kCode2CH2 = 266;
    static constexpr uint16_t kOutputCH1 = 386;
    static constexpr uint16_t kOutputCH2 = 258;
    // Reference table areas: word i of each table at base + 2i.
    static constexpr uint16_t kTableBase = 0x1800;
    static constexpr uint16_t kInvTableBase = 0x1900;
    static constexpr uint16_t kCjcTableBase = 0x1980;
    static constexpr uint16_t kTableAreaEnd = 0x1A00;

    static constexpr uint8_t kMeasureResistance = 10;
    static constexpr uint8_t kMeasureMillivolts = 11;
    static constexpr uint8_t kDriveOutput = 12;
    static constexpr uint8_t kClosingCommand = 13;
    static constexpr uint8_t kTableStartCommand = 20;
    static constexpr uint8_t kTableWordCommand = 21;

    // Channel layout codes: one input and one output, one input and two outputs, two of each.
    static constexpr uint16_t kOneInOneOut = 11;
    static constexpr uint16_t kOneInTwoOut = 12;
    static constexpr uint16_t kTwoInTwoOut = 22;

    enum class Processor { C8051F350, Aducm361 };

    explicit MapleFamily(uint16_t channelLayout = kOneInOneOut, Processor processor = Processor::C8051F350);

    void InitialiseMemory(RegisterMemory& memory) override;

    // Since power-on: the closing commands, the table downloads begun.
    int ClosingCommands() const { return Carried(Meaning::ResumeNormal); }
    int TableDownloads() const { return Carried(Meaning::ClearArea); }

    // The graduation code under which the resistance measurement answers the calibration
    // codes (the page switches to it), and the potentiometers', which measure as they are.
    static constexpr uint8_t kMeasuringGraduation = 64;
    static constexpr uint8_t kPotentiometerGraduation = 67;

protected:
    uint32_t Measure(uint32_t argument, const RegisterMemory& memory) const override;
    void DriveOutput(const DeviceFields& request, uint32_t microamperes, RegisterMemory& memory) override;
    void ResumeNormal(RegisterMemory& memory) override;

private:
    // The stored 4 and 20 mA values (µA) an output drives its codes through.
    struct OutputStore {
        uint16_t at4mA;
        uint16_t at20mA;
    };
    OutputStore StoreOf(bool secondOutput) const;

    uint16_t m_channelLayout;
    Processor m_processor;
    FixedOutput m_outputCH1;
    FixedOutput m_outputCH2;
};
