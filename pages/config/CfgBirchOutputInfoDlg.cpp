/*
 * Builds the Birch output page: for each output channel on the model it adds a signal-type control
 * and upper and lower range edits. The range edits take their register, scale, bounds and refusal
 * texts from kRanges, and the tree captions come from kChannelNames. Both tables have one row per
 * channel and are indexed by channel number minus one. Controls for all kChannels channels exist
 * as members, but only the first CurrentBirchOutputChannels() of them are added to the page.
 */
#include "CfgBirchOutputInfoDlg.h"

#include "BirchChannels.h"

namespace {

using Range = CSignalRangeEdit::UnitRange;
using Names = CBirchSignalPage::SignalNames;

// Scale handed to every range edit; with it, a bound of 22 mA corresponds to a word of 22000
// thousandths.
constexpr double kThousandths = 1000.0;

// The range ends of one channel in both units, with their refusals.
struct ChannelRanges {
    Range upperMilliamp;
    Range upperVolt;
    Range lowerMilliamp;
    Range lowerVolt;
};

// One row per channel, CH1 first. In each entry the two floats are the bounds its refusal texts
// quote, e.g. CH1's upper end in mA must lie in 8 to 22. The register addresses are not evenly
// spaced from one channel to the next (CH2's volt ends sit at 0x0176 and 0x0174), so an address
// formula cannot replace the table.
const ChannelRanges kRanges[CfgBirchOutputInfoDlg::kChannels] = {
    {{0x0156, kThousandths, false, 8.0f, 22.0f, "Output upper limit of CH1 shall between 8～22mA", "通道一输出上限应在8～22mA之间"},
     {0x015A, kThousandths, false, 4.0f, 11.0f, "Output upper limit of CH1 shall between 4～11V", "通道一输出上限应在4～11V之间"},
     {0x0154, kThousandths, false, 0.0f, 16.0f, "Output lower limit of CH1 shall between 0～16mA", "通道一输出下限应在0～16mA之间"},
     {0x0158, kThousandths, false, 0.0f, 8.0f, "Output lower limit of CH1 shall between 0～8V", "通道一输出下限应在0～8V之间"}},
    {{0x015E, kThousandths, false, 8.0f, 22.0f, "Output upper limit of CH2 shall between 8～22mA", "通道二输出上限应在8～22mA之间"},
     {0x0176, kThousandths, false, 4.0f, 11.0f, "Output upper limit of CH2 shall between 4～11V", "通道二输出上限应在4～11V之间"},
     {0x015C, kThousandths, false, 0.0f, 16.0f, "Output lower limit of CH2 shall between 0～16mA", "通道二输出下限应在0～16mA之间"},
     {0x0174, kThousandths, false, 0.0f, 8.0f, "Output lower limit of CH2 shall between 0～8V", "通道二输出下限应在0～8V之间"}},
    {{0x017A, kThousandths, false, 8.0f, 22.0f, "Output upper limit of CH3 shall between 8～22mA", "通道三输出上限应在8～22mA之间"},
     {0x017E, kThousandths, false, 4.0f, 11.0f, "Output upper limit of CH3 shall between 4～11V", "通道三输出上限应在4～11V之间"},
     {0x0178, kThousandths, false, 0.0f, 16.0f, "Output lower limit of CH3 shall between 0～16mA", "通道三输出下限应在0～16mA之间"},
     {0x017C, kThousandths, false, 0.0f, 8.0f, "Output lower limit of CH3 shall between 0～8V", "通道三输出下限应在0～8V之间"}},
    {{0x0182, kThousandths, false, 8.0f, 22.0f, "Output upper limit of CH4 shall between 8～22mA", "通道四输出上限应在8～22mA之间"},
     {0x0186, kThousandths, false, 4.0f, 11.0f, "Output upper limit of CH4 shall between 4～11V", "通道四输出上限应在4～11V之间"},
     {0x0180, kThousandths, false, 0.0f, 16.0f, "Output lower limit of CH4 shall between 0～16mA", "通道四输出下限应在0～16mA之间"},
     {0x0184, kThousandths, false, 0.0f, 8.0f, "Output lower limit of CH4 shall between 0～8V", "通道四输出下限应在0～8V之间"}},
};

// Key name, Chinese caption and English caption of each channel's type, upper and lower signal, in
// the order AddSignal takes them.
const Names kChannelNames[CfgBirchOutputInfoDlg::kChannels] = {
    {{"OutputTypeCH1", "通道一输出类型", "CH1 Type"},
     {"OutHighCH1", "通道一输出上限", "CH1 Upper"},
     {"OutLowCH1", "通道一输出下限", "CH1 Lower"}},
    {{"OutputTypeCH2", "通道二输出类型", "CH2 Type"},
     {"OutHighCH2", "通道二输出上限", "CH2 Upper"},
     {"OutLowCH2", "通道二输出下限", "CH2 Lower"}},
    {{"OutputTypeCH3", "通道三输出类型", "CH3 Type"},
     {"OutHighCH3", "通道三输出上限", "CH3 Upper"},
     {"OutLowCH3", "通道三输出下限", "CH3 Lower"}},
    {{"OutputTypeCH4", "通道四输出类型", "CH4 Type"},
     {"OutHighCH4", "通道四输出上限", "CH4 Upper"},
     {"OutLowCH4", "通道四输出下限", "CH4 Lower"}},
};

} // namespace

// Channel counts from 1, so row Channel - 1 of kRanges is used, and Channel must lie in 1 to
// kChannels. The template is defined here and is instantiated by the page constructor below, which
// builds the members.
template <int Channel>
CfgBirchOutputInfoDlg::CObjOutHighCH<Channel>::CObjOutHighCH()
    : CSignalRangeEdit(kRanges[Channel - 1].upperMilliamp, kRanges[Channel - 1].upperVolt, kRefusalCaption)
{
}

// Same as the upper edit, but with the channel's lower ends: 0 to 16 mA or 0 to 8 V on every
// channel.
template <int Channel>
CfgBirchOutputInfoDlg::CObjOutLowCH<Channel>::CObjOutLowCH()
    : CSignalRangeEdit(kRanges[Channel - 1].lowerMilliamp, kRanges[Channel - 1].lowerVolt, kRefusalCaption)
{
}

CfgBirchOutputInfoDlg::CfgBirchOutputInfoDlg(CCommManager* manager, QWidget* parent) : CBirchSignalPage(manager, parent)
{
    SetTitles("输出", "Output");
    // Holds references to one channel's three members, so the loop can reach them by index.
    struct Signal {
        BirchSignalType& type;
        CSignalRangeEdit& upper;
        CSignalRangeEdit& lower;
    };
    const Signal channels[kChannels] = {
        {m_outputTypeCH1, m_outHighCH1, m_outLowCH1},
        {m_outputTypeCH2, m_outHighCH2, m_outLowCH2},
        {m_outputTypeCH3, m_outHighCH3, m_outLowCH3},
        {m_outputTypeCH4, m_outHighCH4, m_outLowCH4},
    };
    // Channels at or above present stay as unused members. present must not exceed kChannels,
    // which is the size of both arrays the loop indexes.
    const int present = CurrentBirchOutputChannels();
    for (int channel = 0; channel < present; ++channel)
        AddSignal(channels[channel].type, channels[channel].upper, channels[channel].lower, kChannelNames[channel]);
    // Runs after the loop, once every present channel is on the page.
    CheckAllBoxes(true);
}
