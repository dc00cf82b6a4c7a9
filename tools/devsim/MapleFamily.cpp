#include "MapleFamily.h"

#include "RegularPersonality.h"

#include <array>

namespace {

// A temperature as two words: (high x 65536 + low) / 256 - 300 °C; 25 °C here.
constexpr uint16_t k25DegreesHigh = 1;
constexpr uint16_t k25DegreesLow = 17664;

constexpr RegisterDeclaration kBenchDevice[] = {
    {MapleFamily::kFirmwareVersion, 1, kShown, 105},
    {MapleFamily::kChannelLayoutAddress, 1, kKept, MapleFamily::kOneInOneOut},
    {MapleFamily::kLowerCH2, 1, kKept, 300},                   // 0 °C
    {MapleFamily::kUpperCH2, 1, kKept, 400},                   // 100 °C
    {MapleFamily::kYearAndGraduation, 1, kKept, 24 << 8 | 1},  // 2024, Pt100
    {MapleFamily::kDeviceNumberLow, 1, kKept, 43699},          // device 240307
    {MapleFamily::kDeviceNumberHigh, 1, kKept, 3},
    {MapleFamily::kMonthAndDay, 1, kKept, 307},
    {MapleFamily::kLowerCH1, 1, kKept, 300},                   // also the monitor's range calibration
    {MapleFamily::kUpperCH1, 1, kKept, 400},
    {MapleFamily::kLowerAlarm, 1, kKept, 3600},
    {MapleFamily::kUpperAlarm, 1, kKept, 21000},
    {MapleFamily::kBreakAlarm, 1, kKept, 21000},
    {MapleFamily::kDeviceType, 1, kKept, 1},                   // thermal resistance
    {MapleFamily::kOffset, 1, kKept, 10 * 256},                // no offset
    {MapleFamily::kDamping, 1, kKept, 3 << 8 | 3},             // 1 s
    {MapleFamily::kShortAlarm, 1, kKept, 3600},
    {MapleFamily::kOutputLower, 1, kKept, 3800},
    {MapleFamily::kOutputUpper, 1, kKept, 20500},
    // Calibration store of a calibrated device; two-word values high word first.
    {MapleFamily::k4mACH2, 1, kKept, 4010},
    {MapleFamily::k20mACH2, 1, kKept, 19990},
    {296, 1, kKept, 4},                                        // resistance coefficient channel 1: 300100
    {298, 1, kKept, 37960},
    {304, 1, kKept, 4},                                        // resistance coefficient channel 2
    {306, 1, kKept, 37960},
    {312, 1, kKept, 3},                                        // millivolt coefficient channel 1: 199996
    {314, 1, kKept, 3391},
    {316, 1, kKept, 3},                                        // millivolt coefficient channel 2
    {318, 1, kKept, 3391},
    {MapleFamily::k4mACH1, 1, kKept, 4000},
    {MapleFamily::k20mACH1, 1, kKept, 20000},
    // Readings with a Pt100 at 25 °C; converter codes of the last measurement in operation.
    {MapleFamily::kOutputCH2, 1, kShown, 12000},               // µA: the second output carries 12 mA
    {MapleFamily::kCode1CH2, 1, kShown, 16150},
    {MapleFamily::kCode2CH2, 1, kShown, 32310},
    {MapleFamily::kCode1CH1, 1, kShown, 16150},
    {MapleFamily::kCode2CH1, 1, kShown, 32310},
    {362, 1, kShown, k25DegreesHigh},                          // measured temperature
    {364, 1, kShown, k25DegreesLow},
    {366, 1, kShown, k25DegreesHigh},                          // cold junction
    {368, 1, kShown, k25DegreesLow},
    {376, 1, kShown, 11940},                                   // resistance channel 2 (50 °C), Ω x 100
    {378, 1, kShown, 10973},                                   // resistance channel 1
    {380, 1, kShown, 15100},                                   // millivolts channel 2, mV x 100 + 15000
    {382, 1, kShown, 15100},                                   // millivolts channel 1
    {MapleFamily::kOutputCH1, 1, kShown, 8000},
};

// The converter codes that the measuring commands answer: with the 300.1 Ω reference a
// resistance of 3000.95 before the coefficient, with 100 mV a millivolt coefficient of
// 199996.9.
enum LiveValue : uint32_t { kRtdCode1CH1, kRtdCode2CH1, kRtdCode1CH2, kRtdCode2CH2, kMillivoltCodeCH1, kMillivoltCodeCH2 };

constexpr LiveValueDeclaration kLiveValues[] = {
    {u"rtd-ad1-ch1", 16384, false}, {u"rtd-ad2-ch1", 32768, false}, {u"rtd-ad1-ch2", 16384, false},
    {u"rtd-ad2-ch2", 32768, false}, {u"mv-ad2-ch1", 32768, false},  {u"mv-ad2-ch2", 32768, false},
};

constexpr CommandDeclaration kCommands[] = {
    {MapleFamily::kMeasureResistance, MapleFamily::kCode1CH1, MapleFamily::kCode1CH1, Meaning::Measure, kRtdCode1CH1},
    {MapleFamily::kMeasureResistance, MapleFamily::kCode2CH1, MapleFamily::kCode2CH1, Meaning::Measure, kRtdCode2CH1},
    {MapleFamily::kMeasureResistance, MapleFamily::kCode1CH2, MapleFamily::kCode1CH2, Meaning::Measure, kRtdCode1CH2},
    {MapleFamily::kMeasureResistance, MapleFamily::kCode2CH2, MapleFamily::kCode2CH2, Meaning::Measure, kRtdCode2CH2},
    {MapleFamily::kMeasureMillivolts, MapleFamily::kCode2CH1, MapleFamily::kCode2CH1, Meaning::Measure, kMillivoltCodeCH1},
    {MapleFamily::kMeasureMillivolts, MapleFamily::kCode2CH2, MapleFamily::kCode2CH2, Meaning::Measure, kMillivoltCodeCH2},
    {MapleFamily::kDriveOutput, MapleFamily::k4mACH2, MapleFamily::k4mACH2, Meaning::DriveOutput},
    {MapleFamily::kDriveOutput, MapleFamily::k20mACH2, MapleFamily::k20mACH2, Meaning::DriveOutput},
    {MapleFamily::kDriveOutput, MapleFamily::k4mACH1, MapleFamily::k4mACH1, Meaning::DriveOutput},
    {MapleFamily::kDriveOutput, MapleFamily::k20mACH1, MapleFamily::k20mACH1, Meaning::DriveOutput},
    {MapleFamily::kDriveOutput, MapleFamily::kClosingAddress, MapleFamily::kClosingAddress, Meaning::DriveOutput},
    {MapleFamily::kClosingCommand, MapleFamily::kClosingAddress, MapleFamily::kClosingAddress, Meaning::ResumeNormal},
    // A new download replaces the old tables completely, also where it is shorter.
    {MapleFamily::kTableStartCommand, MapleFamily::kTableBase, MapleFamily::kTableBase, Meaning::ClearArea,
     MapleFamily::kTableAreaEnd},
    {MapleFamily::kTableWordCommand, MapleFamily::kTableBase, MapleFamily::kTableAreaEnd - 1, Meaning::WriteStored},
};

constexpr FamilyDeclaration kMaple{u"maple", RegularPersonality::kRegisterProtocol, kBenchDevice, kCommands, kLiveValues};

// The drive code of the 4 mA point and its span to the 20 mA point (not loop-powered).
constexpr double kCodeAt4mA = 2080;
constexpr double kCodeSpan = 8420;

} // namespace

MapleFamily::MapleFamily(uint16_t channelLayout, Processor processor)
    : DeclaredFamily(kMaple), m_channelLayout(channelLayout), m_processor(processor),
      m_outputCH1({kOutputCH1, 1, &FixedOutput::WordMicroamperes}),
      m_outputCH2({kOutputCH2, 1, &FixedOutput::WordMicroamperes})
{
}

void MapleFamily::InitialiseMemory(RegisterMemory& memory)
{
    m_outputCH1.Reset();
    m_outputCH2.Reset();
    DeclaredFamily::InitialiseMemory(memory);
    memory.SetCell(kChannelLayoutAddress, m_channelLayout);
}

// A drive code turns into a current through the output's stored 4 and 20 mA values, as the
// device's own output stage does. The calibration points of channel 2 drive channel 2; the
// fixed output (at the closing address) and channel 1's points drive channel 1.
void MapleFamily::DriveOutput(const DeviceFields& request, uint32_t, RegisterMemory& memory)
{
    const bool secondOutput = request.address == k4mACH2 || request.address == k20mACH2;
    FixedOutput& output = secondOutput ? m_outputCH2 : m_outputCH1;
    const OutputStore store = StoreOf(secondOutput);
    const double at4mA = memory.Cell(store.at4mA);
    const double at20mA = memory.Cell(store.at20mA);
    const double microamperes = at4mA + (request.data - kCodeAt4mA) * (at20mA - at4mA) / kCodeSpan;
    output.Drive(memory, static_cast<float>(microamperes / 1000));
}

MapleFamily::OutputStore MapleFamily::StoreOf(bool secondOutput) const
{
    if (secondOutput)
        return {k4mACH2, k20mACH2};
    if (m_processor == Processor::Aducm361 && m_channelLayout == kOneInOneOut)
        return {k4mACH2, k20mACH1};
    return {k4mACH1, k20mACH1};
}

void MapleFamily::ResumeNormal(RegisterMemory& memory)
{
    m_outputCH1.Leave(memory);
    m_outputCH2.Leave(memory);
}

// Resistance excitation measures the reference resistor only under the calibration
// graduation (or a potentiometer's own); under a sensor's graduation the device answers the
// codes it measures in operation, so that a page that forgets to switch reads them.
uint32_t MapleFamily::Measure(uint32_t argument, const RegisterMemory& memory) const
{
    struct Excited {
        uint32_t live;  // the live value answered while calibrating
        uint16_t operationCode;
    };
    static constexpr Excited kExcited[] = {
        {kRtdCode1CH1, kCode1CH1}, {kRtdCode2CH1, kCode2CH1}, {kRtdCode1CH2, kCode1CH2}, {kRtdCode2CH2, kCode2CH2}};
    const auto graduation = static_cast<uint8_t>(ReadStored(memory, kYearAndGraduation, 1));
    const bool calibrating = graduation == kMeasuringGraduation || graduation == kPotentiometerGraduation;
    for (const Excited& excited : kExcited) {
        if (argument == excited.live && !calibrating)
            return ReadStored(memory, excited.operationCode, 1);
    }
    return DeclaredFamily::Measure(argument, memory);
}
