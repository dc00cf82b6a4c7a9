#pragma once

#include "DeclaredFamily.h"
#include "FixedOutput.h"

#include <array>
#include <cstdint>

// The Birch signal splitters (Regular protocol): one input and up to four outputs, each a
// current or a voltage signal. At power-on the memory holds a bench device, by default with
// a current input and four current outputs (the constructor or `set` changes the signal
// types): input 4 to 20 mA, every output 4 to 20 mA (voltage ranges 0 to 10 V), firmware
// 1.02, device number 250101, inspected 2025-1-1, the calibration store of a calibrated
// device and the readings of an input at half its span (12 mA or 5 V) and every output at
// half its span.
//
// Registers are read (command 2) and written (command 1) as plain words; the signal types
// are bits of one word (input: bit 8, output n: bit n - 1; set means voltage). Besides that
// the device takes the commands of its calibration page: 5 at the input's current or voltage
// point answers the input converter code measured now (a live value, not the stored code a
// read of the same register returns), 6 to 9 drive output 1 to 4 to the converter code they
// carry, which that output's reading then shows through the channel's stored calibration
// values of the output's own signal type (a current code sent to a voltage output shows as
// the voltage it gives there), 14 at 352 fixes every output at the µA it carries and 13 at
// 352 ends every fixed or driven output. Register 352 itself is the input reading: the
// fixed-output commands leave it alone.
class BirchFamily : public DeclaredFamily {
public:
    static constexpr int kChannels = 4;

    // Register map (Regular addresses).
    static constexpr uint16_t kFirmwareVersion = 0x010C;  // version x 100
    static constexpr uint16_t kYear = 0x0110;             // high byte: year - 2000
    static constexpr uint16_t kDeviceNumberLow = 0x0112;
    static constexpr uint16_t kDeviceNumberHigh = 0x0114;
    static constexpr uint16_t kMonthAndDay = 0x0116;      // month x 100 + day
    static constexpr uint16_t kInputLowerMilliamps = 0x0126;  // every range word: x 1000
    static constexpr uint16_t kInputUpperMilliamps = 0x0128;
    static constexpr uint16_t kInputLowerVolts = 0x012A;
    static constexpr uint16_t kInputUpperVolts = 0x012C;
    static constexpr uint16_t kSignalTypes = 0x018A;
    static constexpr uint16_t kVoltageInput = 0x0100;  // bits of the signal types
    static constexpr uint16_t VoltageOutput(int output) { return static_cast<uint16_t>(1u << (output - 1)); }

    // The range words of an output channel.
    struct OutputRange {
        uint16_t lowerMilliamps;
        uint16_t upperMilliamps;
        uint16_t lowerVolts;
        uint16_t upperVolts;
    };
    static constexpr std::array<OutputRange, kChannels> kOutputRanges{{
        {0x0154, 0x0156, 0x0158, 0x015A},
        {0x015C, 0x015E, 0x0174, 0x0176},
        {0x0178, 0x017A, 0x017C, 0x017E},
        {0x0180, 0x0182, 0x0184, 0x0186},
    }};

    // Calibration store: the input converter codes at 20 mA and 10 V, and per output the
    // values measured at the 4 mA and 20 mA points (µA) and at the 1 V and 10 V points (mV).
    static constexpr uint16_t kInputCode20mA = 284;
    static constexpr uint16_t kInputCode10V = 288;
    struct OutputPoints {
        uint16_t at4mA;
        uint16_t at20mA;
        uint16_t at1V;
        uint16_t at10V;
    };
    static constexpr std::array<OutputPoints, kChannels> kOutputPoints{{
        {302, 304, 306, 308},
        {310, 312, 314, 316},
        {318, 320, 322, 324},
        {326, 328, 336, 338},
    }};

    // Readings: the input and each output, x 1000 (mA, or V for a voltage output).
    static constexpr uint16_t kInputReading = 352;
    static constexpr std::array<uint16_t, kChannels> kOutputReadings{356, 360, 364, 368};

    static constexpr uint8_t kMeasureInput = 5;
    static constexpr uint8_t kDriveChannel1 = 6;  // 6 to 9: output 1 to 4
    static constexpr uint8_t kEndOutput = 13;
    static constexpr uint8_t kFixedOutput = 14;
    static constexpr uint16_t kFixedOutputAddress = kInputReading;

    // The converter codes the calibration page drives, and what they give on a device whose
    // store holds the nominal values.
    static constexpr uint16_t kCodeAt4mA = 3640;
    static constexpr uint16_t kCodeAt20mA = 11142;
    static constexpr uint16_t kCodeAt1V = 2028;
    static constexpr uint16_t kCodeAt10V = 11132;

    // `signalTypes`: the signal-type word at power-on (0: every signal a current).
    explicit BirchFamily(uint16_t signalTypes = 0);

    void InitialiseMemory(RegisterMemory& memory) override;

protected:
    void DriveOutput(const DeviceFields& request, uint32_t argument, RegisterMemory& memory) override;
    void ResumeNormal(RegisterMemory& memory) override;

private:
    // Output `channel` (0..3) at the value a drive code gives through its stored points.
    void DriveChannel(int channel, uint32_t code, RegisterMemory& memory);
    // Whether the signal of this bit of the type word is a voltage.
    static bool IsVoltage(int bit, const RegisterMemory& memory);

    uint16_t m_signalTypes;
    std::array<FixedOutput, kChannels> m_outputs;
};
