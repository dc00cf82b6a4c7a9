#pragma once

#include "CedarFloatReadBack.h"

// The sensor resistance of a Cedar transmitter: an RTD model keeps it in one register, a
// thermocouple model (its loop resistance) in another; a model of any other input type
// measures none, reads nothing and shows nothing.
class CedarResistanceReadBack : public CedarFloatReadBack {
public:
    CedarResistanceReadBack();

    bool Upload(CCommManager* manager) override;
};
