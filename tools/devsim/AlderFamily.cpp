/*
 * Declares the Alder family as constant tables: the words at power-on, the live converter codes,
 * and commands linking a command code and address to a meaning, bundled into kAlder for
 * DeclaredFamily. The class keeps the type codes given to its constructor, written over the
 * declared type words at each initialisation. It also keeps the last drive code, which a drive
 * sets and which the end command and initialisation clear.
 */
#include "AlderFamily.h"

#include "DeviceFields.h"
#include "RegularPersonality.h"

namespace {

using A = AlderFamily;

// A negative value as the device keeps it: 16-bit two's complement.
constexpr uint32_t Signed(int value)
{
    // The cast keeps the low 16 bits: -32768 becomes 32768 and -25000 becomes 40536.
    return static_cast<uint16_t>(value);
}

// Each row seeds one word. The device number 250611 splits into 54003 low and 3 high, and 611 is
// month 6, day 11.
constexpr RegisterDeclaration kBenchDevice[] = {
    {A::kFirmwareVersion, 1, kShown, 102},
    {A::kYear, 1, kKept, 25 << 8},                      // 2025
    {A::kDeviceNumberLow, 1, kKept, 250611 & 0xFFFF},    // device 250611
    {A::kDeviceNumberHigh, 1, kKept, 250611 >> 16},
    {A::kMonthAndDay, 1, kKept, 611},
    {A::kInputType, 1, kKept, A::kCurrent << 8},
    {A::kOutputType, 1, kKept, A::kVoltage << 8},
    {A::kInputLowerMilliamp, 1, kKept, 4000},
    {A::kInputUpperMilliamp, 1, kKept, 20000},
    {A::kInputLowerVolt, 1, kKept, 0},
    {A::kInputUpperVolt, 1, kKept, 25000},              // 10 V
    {A::kOutputLowerMilliamp, 1, kKept, 4000},
    {A::kOutputUpperMilliamp, 1, kKept, 20000},
    {A::kOutputLowerVolt, 1, kKept, 0},
    {A::kOutputUpperVolt, 1, kKept, 25000},
    // Calibration store of a calibrated device.
    {A::kInput4mA, 1, kKept, 6554},
    {A::kInput20mA, 1, kKept, 32768},
    {A::kInput1V, 1, kKept, 3277},
    {A::kInput10V, 1, kKept, 32768},
    {A::kInputMinus10V, 1, kKept, Signed(-32768)},
    {A::kInputPlus10V, 1, kKept, 32767},
    {A::kOutput4mA, 1, kKept, 4000},
    {A::kOutput20mA, 1, kKept, 20000},
    {A::kOutput1V, 1, kKept, 2500},
    {A::kOutput10V, 1, kKept, 25000},
    {A::kOutputMinus10V, 1, kKept, Signed(-25000)},
    {A::kOutputPlus10V, 1, kKept, 25000},
};

// What the converter measures now at each input point, as the words the device answers.
enum LiveValue : uint32_t { kCode4mA, kCode20mA, kCode1V, kCode10V, kCodeMinus10V, kCodePlus10V };

// Initial converter codes for the six input points, a little off the stored calibration codes
// (6560 against 6554 at 4 mA).
constexpr LiveValueDeclaration kLiveValues[] = {
    {u"code-4ma", 6560, false},  {u"code-20ma", 32770, false},
    {u"code-1v", 3280, false},   {u"code-10v", 32770, false},
    {u"code-minus10v", Signed(-32760), false}, {u"code-plus10v", 32760, false},
};

// Each row ties a command code and an address range to a meaning, and Measure rows also name the
// live value they answer. The bipolar input's ends use current command 5, not voltage command 4.
constexpr CommandDeclaration kCommands[] = {
    {A::kReadCurrentCode, A::kInput4mA, A::kInput4mA, Meaning::Measure, kCode4mA},
    {A::kReadCurrentCode, A::kInput20mA, A::kInput20mA, Meaning::Measure, kCode20mA},
    {A::kReadVoltageCode, A::kInput1V, A::kInput1V, Meaning::Measure, kCode1V},
    {A::kReadVoltageCode, A::kInput10V, A::kInput10V, Meaning::Measure, kCode10V},
    {A::kReadCurrentCode, A::kInputMinus10V, A::kInputMinus10V, Meaning::Measure, kCodeMinus10V},
    {A::kReadCurrentCode, A::kInputPlus10V, A::kInputPlus10V, Meaning::Measure, kCodePlus10V},
    {A::kDriveCurrent, A::kOutput4mA, A::kOutput4mA, Meaning::DriveOutput},
    {A::kDriveCurrent, A::kOutput20mA, A::kOutput20mA, Meaning::DriveOutput},
    {A::kDriveVoltage, A::kOutput1V, A::kOutput1V, Meaning::DriveOutput},
    {A::kDriveVoltage, A::kOutput10V, A::kOutput10V, Meaning::DriveOutput},
    {A::kDriveCurrent, A::kOutputMinus10V, A::kOutputMinus10V, Meaning::DriveOutput},
    {A::kDriveCurrent, A::kOutputPlus10V, A::kOutputPlus10V, Meaning::DriveOutput},
    {A::kEndCommand, A::kEndAddress, A::kEndAddress, Meaning::ResumeNormal},
};

constexpr FamilyDeclaration kAlder{u"alder", RegularPersonality::kRegisterProtocol, kBenchDevice, kCommands, kLiveValues};

} // namespace

AlderFamily::AlderFamily(uint8_t inputType, uint8_t outputType)
    : DeclaredFamily(kAlder), m_inputType(inputType), m_outputType(outputType)
{
}

void AlderFamily::InitialiseMemory(RegisterMemory& memory)
{
    m_drivenCode = 0;
    DeclaredFamily::InitialiseMemory(memory);
    // Set after the declared seed, so the constructor's type codes replace the bench values 0 and
    // 256.
    memory.SetCell(kInputType, m_inputType << 8);
    memory.SetCell(kOutputType, m_outputType << 8);
}

void AlderFamily::DriveOutput(const DeviceFields& request, uint32_t, RegisterMemory&)
{
    // Only the low 16 bits of the data are kept, so 0x12345 becomes 0x2345.
    m_drivenCode = static_cast<uint16_t>(request.data);
}

void AlderFamily::ResumeNormal(RegisterMemory&)
{
    // After the end command, DrivenCode reads 0 again, as it does at power-on.
    m_drivenCode = 0;
}
