#pragma once

// Command codes of the Cedar protocol (Cedar, Larch and Rowan devices), as the pages send
// them. What a command means at an address is the page's business.
namespace CedarCommand {
constexpr int kProbe = 0;            // address 0, data 0: is a device there
constexpr int kEndFixedOutput = 0;   // address 0, data 0, on a calibration page
constexpr int kWriteByte = 11;
constexpr int kReadByte = 12;
constexpr int kWriteWord = 21;
constexpr int kReadWord = 22;
constexpr int kWriteDword = 31;      // a 32-bit value or the bits of a float
constexpr int kReadDword = 32;       // a 32-bit value or the bits of a float
constexpr int kDrive4mA = 55;        // the output goes to its 4 mA calibration point
constexpr int kDrive20mA = 56;       // the output goes to its 20 mA calibration point
constexpr int kFixedOutput = 57;     // the output holds the float sent with it
constexpr int kMakeEffective = 91;   // the data downloaded since the last 91/92 take effect
constexpr int kDiscard = 92;         // the data downloaded since the last 91/92 are dropped
} // namespace CedarCommand
