#pragma once

#include "DeviceAnswer.h"
#include "RegisterMemory.h"

#include <cstdint>
#include <optional>

// What one device family makes of the bare protocol device: its power-on memory and its
// answer to every request. The families of real devices are DeclaredFamily objects, made
// of tables; this interface is also the hook through which a test watches or bends what a
// device is asked (wrapping a family, or a family of its own). A family is bound to one
// protocol personality of the engine (DeviceEngine::SetFamily).
class DeviceFamily {
public:
    virtual ~DeviceFamily() = default;

    // Fills a fresh memory with the family's power-on register contents.
    virtual void InitialiseMemory(RegisterMemory& memory) { (void)memory; }

    // Sees every request addressed to the device before the generic handling. It may
    // change the memory and return DeviceAnswer::Generic() to let the generic register
    // access answer from it (a live value refreshed just before its read, say).
    virtual DeviceAnswer Handle(const DeviceFields& request, RegisterMemory& memory)
    {
        (void)request;
        (void)memory;
        return DeviceAnswer::Generic();
    }

    // The register whose writes the family mishandles (the faults drop-write and
    // refuse-write, set by the engine before each request), or none.
    struct WriteFault {
        uint16_t address = 0;
        bool answered = true;  // acknowledged but not kept; otherwise not answered at all
    };
    void SetWriteFault(std::optional<WriteFault> fault) { m_writeFault = fault; }

protected:
    bool DropsWriteAt(uint16_t address) const { return FaultsWriteAt(address) && m_writeFault->answered; }
    bool RefusesWriteAt(uint16_t address) const { return FaultsWriteAt(address) && !m_writeFault->answered; }

private:
    bool FaultsWriteAt(uint16_t address) const { return m_writeFault && m_writeFault->address == address; }

    std::optional<WriteFault> m_writeFault;
};
