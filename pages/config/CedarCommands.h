#pragma once

// Command codes of the Cedar protocol that the Cedar and Larch configuration pages send.
namespace CedarCommand {
constexpr int kWriteByte = 11;
constexpr int kReadByte = 12;
constexpr int kReadWord = 22;
constexpr int kWriteDword = 31;      // a 32-bit value or the bits of a float
constexpr int kReadDword = 32;       // a 32-bit value or the bits of a float
constexpr int kMakeEffective = 91;   // the data downloaded since the last 91/92 take effect
constexpr int kDiscard = 92;         // the data downloaded since the last 91/92 are dropped
} // namespace CedarCommand
