#pragma once

#include "CTypeFeature.h"

// Alder isolators need no check or preparation; the class names the device type.
class CFeature_ZorvAlder : public CTypeFeature {};
