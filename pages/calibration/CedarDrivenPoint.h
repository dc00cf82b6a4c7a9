#pragma once

#include "CedarFloatPoint.h"

// An output point of the Cedar-protocol pages (Cedar, Larch, Rowan): a command at address 0
// drives the device's output to the point, and the technician types what the reference
// instrument measures, which is stored as a float and committed.
class CedarDrivenPoint : public CedarFloatPoint {
public:
    CedarDrivenPoint(int driveCommand, int address, CaliLimitPair limits)
        : CedarFloatPoint(address, std::move(limits)), m_driveCommand(driveCommand)
    {
    }

    // Empties the value, drives the output, and on success puts the focus in the box.
    bool Calibrate(CCommManager* manager) override;

private:
    int m_driveCommand;
};
