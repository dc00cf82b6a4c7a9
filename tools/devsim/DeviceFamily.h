#pragma once

#include "DeviceAnswer.h"
#include "RegisterMemory.h"

// What one device family adds to the generic protocol device: its register map's initial
// contents and the commands that are more than a register read or write (commit and
// discard, calibration actions, reference table download, live values). A family is
// bound to one protocol personality of the engine (DeviceEngine::SetFamily).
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
};
