#pragma once

#include "CTypeFeature.h"

// Cedar safety transmitters. Only the factory, which frames every request with the fixed
// start and end bytes, asks the device to answer before going on; in the field the model's
// own frame bytes are used and the pages find out soon enough.
class CFeature_Cedar : public CTypeFeature {
public:
    bool CheckConnection(CCommManager& manager) override;
};
