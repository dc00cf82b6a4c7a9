#include "MapleFamily.h"

MapleFamily::MapleFamily(uint16_t channelLayout) : m_channelLayout(channelLayout) {}

void MapleFamily::InitialiseMemory(RegisterMemory& memory)
{
    memory.SetCell(kChannelLayoutAddress, m_channelLayout);
}

DeviceAnswer MapleFamily::Handle(const DeviceFields& request, RegisterMemory&)
{
    // The closing command changes no register; the device acknowledges it with an echo.
    if (request.command == kClosingCommand && request.address == kClosingAddress)
        return DeviceAnswer::Reply(request);
    return DeviceAnswer::Generic();
}
