#include "LarchFamily.h"

namespace {

// A new device as it leaves the line: Pt100, 0 to 100 ℃, outputs after NAMUR NE 43.
constexpr CedarPowerOnValue kLarchPowerOn[] = {
    {2, 1, 0x00},                 // graduation code, category byte: RTD
    {3, 1, 0x01},                 // Pt100
    {6, 2, 102},                  // software version 1.02
    {12, 4, 20240307},            // inspection date
    {16, 4, 20001},               // device number
    {44, 4, FloatBits(0.0f)},     // temperature offset
    {48, 4, FloatBits(21.0f)},    // short-circuit alarm current
    {52, 4, FloatBits(3.6f)},     // break alarm current
    {56, 4, FloatBits(1.0f)},     // output gain
    {64, 4, FloatBits(21.0f)},    // upper alarm current
    {68, 4, FloatBits(3.6f)},     // lower alarm current
    {72, 4, FloatBits(2.0f)},     // damping
    {76, 4, FloatBits(100.0f)},   // upper range limit
    {80, 4, FloatBits(0.0f)},     // lower range limit
    {96, 4, FloatBits(0.0f)},     // resistance compensation
    {100, 4, FloatBits(20.5f)},   // output upper limit
    {104, 4, FloatBits(3.8f)},    // output lower limit
    {117, 1, 0},                  // cold-junction compensation on
    {118, 1, 5},                  // recursive filter coefficient
    {119, 1, 10},                 // recursive filter threshold
    {124, 1, 0},                  // current not inverted
    {125, 1, 32},                 // PV unit ℃
    {130, 1, 0xAA},               // frame password bytes as shipped
    {131, 1, 0x55},
};

} // namespace

LarchFamily::LarchFamily() : CedarFamily(kLarchPowerOn) {}
