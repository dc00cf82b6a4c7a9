#pragma once

#include "DeclaredFamily.h"

#include <cstdint>

// The Alder signal isolators (Regular protocol). At power-on the memory holds a bench
// device: a 4 to 20 mA input isolated to a 0 to 10 V output (the voltage words of both
// sides hold 0 to 10 V as well), firmware 1.02, device number 250611, inspected 2025-6-11,
// and the calibration store of a calibrated device. The type codes are the high bytes of
// 0x0118 (input) and 0x0119 (output): 0 current, 1 voltage, 2 bipolar or negative voltage;
// the constructor or `set` changes them.
//
// Registers are read (command 2) and written (command 1) as plain words; the calibration
// store sits at 282 to 312. Commands 5 (current, and the bipolar input's ends) and 4
// (voltage) at the input points' addresses answer the converter code measured now (live
// values); 7 and 6 at the output points' addresses drive the output to the code sent; 13
// at 352 ends the calibration step.
class AlderFamily : public DeclaredFamily {
public:
    static constexpr uint16_t kFirmwareVersion = 0x010C;  // version x 100
    static constexpr uint16_t kYear = 0x0110;             // high byte: year - 2000
    static constexpr uint16_t kDeviceNumberLow = 0x0112;
    static constexpr uint16_t kDeviceNumberHigh = 0x0114;
    static constexpr uint16_t kMonthAndDay = 0x0116;      // month x 100 + day
    static constexpr uint16_t kInputType = 0x0118;        // high byte: type code
    static constexpr uint16_t kOutputType = 0x0119;
    static constexpr uint16_t kInputLowerMilliamp = 0x0126;  // mA x 1000
    static constexpr uint16_t kInputUpperMilliamp = 0x0128;
    static constexpr uint16_t kInputLowerVolt = 0x012A;      // V x 2500, signed
    static constexpr uint16_t kInputUpperVolt = 0x012C;
    static constexpr uint16_t kOutputLowerMilliamp = 0x0140;
    static constexpr uint16_t kOutputUpperMilliamp = 0x0142;
    static constexpr uint16_t kOutputLowerVolt = 0x0144;
    static constexpr uint16_t kOutputUpperVolt = 0x0146;
    // Calibration store: input converter codes, output values (µA, or V x 2500).
    static constexpr uint16_t kInput4mA = 282;
    static constexpr uint16_t kInput20mA = 284;
    static constexpr uint16_t kInput1V = 286;
    static constexpr uint16_t kInput10V = 288;
    static constexpr uint16_t kInputMinus10V = 290;  // signed
    static constexpr uint16_t kInputPlus10V = 292;
    static constexpr uint16_t kOutput4mA = 302;
    static constexpr uint16_t kOutput20mA = 304;
    static constexpr uint16_t kOutput1V = 306;
    static constexpr uint16_t kOutput10V = 308;
    static constexpr uint16_t kOutputMinus10V = 310;  // signed
    static constexpr uint16_t kOutputPlus10V = 312;
    static constexpr uint16_t kEndAddress = 352;

    static constexpr uint8_t kReadVoltageCode = 4;
    static constexpr uint8_t kReadCurrentCode = 5;
    static constexpr uint8_t kDriveVoltage = 6;
    static constexpr uint8_t kDriveCurrent = 7;
    static constexpr uint8_t kEndCommand = 13;

    static constexpr uint8_t kCurrent = 0;
    static constexpr uint8_t kVoltage = 1;
    static constexpr uint8_t kBipolarVoltage = 2;

    explicit AlderFamily(uint8_t inputType = kCurrent, uint8_t outputType = kVoltage);

    void InitialiseMemory(RegisterMemory& memory) override;

    // Since power-on: the end commands, the outputs driven; the last drive code.
    int EndCommands() const { return Carried(Meaning::ResumeNormal); }
    int OutputsDriven() const { return Carried(Meaning::DriveOutput); }
    uint16_t DrivenCode() const { return m_drivenCode; }

protected:
    void DriveOutput(const DeviceFields& request, uint32_t argument, RegisterMemory& memory) override;
    void ResumeNormal(RegisterMemory& memory) override;

private:
    uint8_t m_inputType;
    uint8_t m_outputType;
    uint16_t m_drivenCode = 0;
};
