#include "BirchFamily.h"

#include "RegularPersonality.h"

namespace {

using B = BirchFamily;

constexpr uint16_t kMilliamps4 = 4000;   // range words and stored points, x 1000
constexpr uint16_t kMilliamps20 = 20000;
constexpr uint16_t kVolts1 = 1000;
constexpr uint16_t kVolts10 = 10000;
constexpr uint16_t kReading12mA = 12000;
constexpr uint16_t kReading5V = 5000;
constexpr int kInputBit = 8;

constexpr RegisterDeclaration kBenchDevice[] = {
    {B::kFirmwareVersion, 1, kShown, 102},
    {B::kYear, 1, kKept, 25 << 8},             // 2025
    {B::kDeviceNumberLow, 1, kKept, 53493},    // device 250101
    {B::kDeviceNumberHigh, 1, kKept, 3},
    {B::kMonthAndDay, 1, kKept, 101},
    {B::kInputLowerMilliamps, 1, kKept, kMilliamps4},
    {B::kInputUpperMilliamps, 1, kKept, kMilliamps20},
    {B::kInputLowerVolts, 1, kKept, 0},
    {B::kInputUpperVolts, 1, kKept, kVolts10},
    {B::kSignalTypes, 1, kKept, 0},            // every signal a current
    {B::kOutputRanges[0].lowerMilliamps, 1, kKept, kMilliamps4},
    {B::kOutputRanges[0].upperMilliamps, 1, kKept, kMilliamps20},
    {B::kOutputRanges[0].lowerVolts, 1, kKept, 0},
    {B::kOutputRanges[0].upperVolts, 1, kKept, kVolts10},
    {B::kOutputRanges[1].lowerMilliamps, 1, kKept, kMilliamps4},
    {B::kOutputRanges[1].upperMilliamps, 1, kKept, kMilliamps20},
    {B::kOutputRanges[1].lowerVolts, 1, kKept, 0},
    {B::kOutputRanges[1].upperVolts, 1, kKept, kVolts10},
    {B::kOutputRanges[2].lowerMilliamps, 1, kKept, kMilliamps4},
    {B::kOutputRanges[2].upperMilliamps, 1, kKept, kMilliamps20},
    {B::kOutputRanges[2].lowerVolts, 1, kKept, 0},
    {B::kOutputRanges[2].upperVolts, 1, kKept, kVolts10},
    {B::kOutputRanges[3].lowerMilliamps, 1, kKept, kMilliamps4},
    {B::kOutputRanges[3].upperMilliamps, 1, kKept, kMilliamps20},
    {B::kOutputRanges[3].lowerVolts, 1, kKept, 0},
    {B::kOutputRanges[3].upperVolts, 1, kKept, kVolts10},
    // Calibration store of a calibrated device.
    {B::kInputCode20mA, 1, kKept, 40012},
    {B::kInputCode10V, 1, kKept, 39987},
    {B::kOutputPoints[0].at4mA, 1, kKept, kMilliamps4},
    {B::kOutputPoints[0].at20mA, 1, kKept, kMilliamps20},
    {B::kOutputPoints[0].at1V, 1, kKept, kVolts1},
    {B::kOutputPoints[0].at10V, 1, kKept, kVolts10},
    {B::kOutputPoints[1].at4mA, 1, kKept, kMilliamps4},
    {B::kOutputPoints[1].at20mA, 1, kKept, kMilliamps20},
    {B::kOutputPoints[1].at1V, 1, kKept, kVolts1},
    {B::kOutputPoints[1].at10V, 1, kKept, kVolts10},
    {B::kOutputPoints[2].at4mA, 1, kKept, kMilliamps4},
    {B::kOutputPoints[2].at20mA, 1, kKept, kMilliamps20},
    {B::kOutputPoints[2].at1V, 1, kKept, kVolts1},
    {B::kOutputPoints[2].at10V, 1, kKept, kVolts10},
    {B::kOutputPoints[3].at4mA, 1, kKept, kMilliamps4},
    {B::kOutputPoints[3].at20mA, 1, kKept, kMilliamps20},
    {B::kOutputPoints[3].at1V, 1, kKept, kVolts1},
    {B::kOutputPoints[3].at10V, 1, kKept, kVolts10},
    // Readings with 12 mA at the input: every output at half its span.
    {B::kInputReading, 1, kShown, kReading12mA},
    {B::kOutputReadings[0], 1, kShown, kReading12mA},
    {B::kOutputReadings[1], 1, kShown, kReading12mA},
    {B::kOutputReadings[2], 1, kShown, kReading12mA},
    {B::kOutputReadings[3], 1, kShown, kReading12mA},
};

// The input converter codes that command 5 answers: what the device measures with 20 mA or
// 10 V at its input now.
enum LiveValue : uint32_t { kInputCode20mANow, kInputCode10VNow };

constexpr LiveValueDeclaration kLiveValues[] = {
    {u"input-code-20mA", 40003, false},
    {u"input-code-10V", 39996, false},
};

// A drive command of one output at each of its four points: the code is in the request.
constexpr std::array<CommandDeclaration, 4> DriveRows(int channel)
{
    const auto command = static_cast<uint8_t>(B::kDriveChannel1 + channel);
    const B::OutputPoints& points = B::kOutputPoints[channel];
    std::array<CommandDeclaration, 4> rows{};
    int row = 0;
    for (uint16_t address : {points.at4mA, points.at20mA, points.at1V, points.at10V})
        rows[row++] = {command, address, address, Meaning::DriveOutput};
    return rows;
}

constexpr std::array<CommandDeclaration, 4> kInputAndFixedOutput{{
    {B::kMeasureInput, B::kInputCode20mA, B::kInputCode20mA, Meaning::Measure, kInputCode20mANow},
    {B::kMeasureInput, B::kInputCode10V, B::kInputCode10V, Meaning::Measure, kInputCode10VNow},
    {B::kFixedOutput, B::kFixedOutputAddress, B::kFixedOutputAddress, Meaning::DriveOutput},
    {B::kEndOutput, B::kFixedOutputAddress, B::kFixedOutputAddress, Meaning::ResumeNormal},
}};

constexpr auto kCommands =
    JoinRows(JoinRows(kInputAndFixedOutput, DriveRows(0)), JoinRows(JoinRows(DriveRows(1), DriveRows(2)), DriveRows(3)));

constexpr FamilyDeclaration kBirch{u"birch", RegularPersonality::kRegisterProtocol, kBenchDevice, kCommands, kLiveValues};

FixedOutput::Reading OutputReading(int channel)
{
    return {B::kOutputReadings[channel], 1, &FixedOutput::WordMicroamperes};
}

} // namespace

BirchFamily::BirchFamily(uint16_t signalTypes)
    : DeclaredFamily(kBirch),
      m_signalTypes(signalTypes),
      m_outputs{FixedOutput(OutputReading(0)), FixedOutput(OutputReading(1)), FixedOutput(OutputReading(2)),
                FixedOutput(OutputReading(3))}
{
}

void BirchFamily::InitialiseMemory(RegisterMemory& memory)
{
    for (FixedOutput& output : m_outputs)
        output.Reset();
    DeclaredFamily::InitialiseMemory(memory);
    memory.SetCell(kSignalTypes, m_signalTypes);
    // A voltage signal at half its span reads 5 V.
    if (IsVoltage(kInputBit, memory))
        memory.SetCell(kInputReading, kReading5V);
    for (int channel = 0; channel < kChannels; ++channel) {
        if (IsVoltage(channel, memory))
            memory.SetCell(kOutputReadings[channel], kReading5V);
    }
}

bool BirchFamily::IsVoltage(int bit, const RegisterMemory& memory)
{
    return (memory.Cell(kSignalTypes) >> bit) & 1;
}

// The fixed output drives every output at once; a calibration drive one output at one point.
void BirchFamily::DriveOutput(const DeviceFields& request, uint32_t, RegisterMemory& memory)
{
    if (request.command == kFixedOutput) {
        for (FixedOutput& output : m_outputs)
            output.Drive(memory, static_cast<float>(request.data / 1000.0));
        return;
    }
    DriveChannel(request.command - kDriveChannel1, request.data, memory);
}

// A drive code turns into a signal through the two stored points of the output's signal
// type, as the device's own output stage does: the stage is what the type word made it,
// whichever point the command names.
void BirchFamily::DriveChannel(int channel, uint32_t code, RegisterMemory& memory)
{
    const OutputPoints& points = kOutputPoints[channel];
    const bool voltage = IsVoltage(channel, memory);
    const double lowCode = voltage ? kCodeAt1V : kCodeAt4mA;
    const double highCode = voltage ? kCodeAt10V : kCodeAt20mA;
    const double low = memory.Cell(voltage ? points.at1V : points.at4mA);
    const double high = memory.Cell(voltage ? points.at10V : points.at20mA);
    const double thousandths = low + (code - lowCode) * (high - low) / (highCode - lowCode);
    m_outputs[channel].Drive(memory, static_cast<float>(thousandths / 1000));
}

void BirchFamily::ResumeNormal(RegisterMemory& memory)
{
    for (FixedOutput& output : m_outputs)
        output.Leave(memory);
}
