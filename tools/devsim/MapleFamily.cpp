#include "MapleFamily.h"

#include "DevsimLog.h"

#include <array>

namespace {

struct InitialRegister {
    uint16_t address;
    uint16_t value;
};

constexpr std::array kBenchDevice{
    InitialRegister{MapleFamily::kFirmwareVersion, 105},
    InitialRegister{MapleFamily::kLowerCH2, 300},         // 0 °C
    InitialRegister{MapleFamily::kUpperCH2, 400},         // 100 °C
    InitialRegister{MapleFamily::kYearAndGraduation, 24 << 8 | 1}, // 2024, Pt100
    InitialRegister{MapleFamily::kDeviceNumberLow, 43699},  // device 240307
    InitialRegister{MapleFamily::kDeviceNumberHigh, 3},
    InitialRegister{MapleFamily::kMonthAndDay, 307},
    InitialRegister{MapleFamily::kLowerCH1, 300},
    InitialRegister{MapleFamily::kUpperCH1, 400},
    InitialRegister{MapleFamily::kLowerAlarm, 3600},
    InitialRegister{MapleFamily::kUpperAlarm, 21000},
    InitialRegister{MapleFamily::kBreakAlarm, 21000},
    InitialRegister{MapleFamily::kDeviceType, 1},         // thermal resistance
    InitialRegister{MapleFamily::kOffset, 10 * 256},      // no offset
    InitialRegister{MapleFamily::kDamping, 3 << 8 | 3},   // 1 s
    InitialRegister{MapleFamily::kShortAlarm, 3600},
    InitialRegister{MapleFamily::kOutputLower, 3800},
    InitialRegister{MapleFamily::kOutputUpper, 20500},
};

bool InTableArea(uint16_t address)
{
    return address >= MapleFamily::kTableBase && address < MapleFamily::kTableAreaEnd;
}

} // namespace

MapleFamily::MapleFamily(uint16_t channelLayout) : m_channelLayout(channelLayout) {}

void MapleFamily::InitialiseMemory(RegisterMemory& memory)
{
    for (const InitialRegister& reg : kBenchDevice)
        memory.SetCell(reg.address, reg.value);
    memory.SetCell(kChannelLayoutAddress, m_channelLayout);
}

DeviceAnswer MapleFamily::Handle(const DeviceFields& request, RegisterMemory& memory)
{
    ++m_requests;
    // The closing command changes no register; the device acknowledges it with an echo.
    if (request.command == kClosingCommand && request.address == kClosingAddress) {
        ++m_closingCommands;
        return DeviceAnswer::Reply(request);
    }
    if (request.command == kTableStartCommand && request.address == kTableBase) {
        // A new download replaces the old tables completely, also where it is shorter.
        for (uint32_t address = kTableBase; address < kTableAreaEnd; ++address)
            memory.SetCell(static_cast<uint16_t>(address), 0);
        ++m_tableDownloads;
        return DeviceAnswer::Reply(request);
    }
    if (request.command == kTableWordCommand) {
        if (InTableArea(request.address))
            memory.SetCell(request.address, request.data);
        else
            qCWarning(lcDevsim) << "table word outside the table areas at" << Qt::hex << request.address;
        return DeviceAnswer::Reply(request);
    }
    return DeviceAnswer::Generic();
}
