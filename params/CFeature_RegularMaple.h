#pragma once

#include "CTypeFeature.h"

// Maple isolators (regular protocol). The device first gets the closing command (the one
// that also ends every page transfer and calibration step). Devices on the Aducm361
// processor also keep their channel layout: the factory writes the model's layout into
// the device, elsewhere the device's layout is compared with the chosen model's.
class CFeature_RegularMaple : public CTypeFeature {
public:
    bool PrepareDevice(CCommManager& manager) override;
};
