#pragma once

#include "CTypeFeature.h"

// Birch splitters need no check or preparation; the class names the device type.
class CFeature_ZorvBirch : public CTypeFeature {};
