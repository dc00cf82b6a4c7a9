#pragma once

#include "CTypeFeature.h"

// Larch transmitters: communication starts only when the device answers a Cedar-protocol
// write; a silent device is usually miswired or of another series, which the user is told.
class CFeature_Larch : public CTypeFeature {
public:
    bool CheckConnection(CCommManager& manager) override;
};
