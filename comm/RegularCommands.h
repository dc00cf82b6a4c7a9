#pragma once

// Command codes of the Regular protocol (Maple, Alder and Birch devices) that every family
// sends alike; the calibration commands are each family's own.
namespace RegularCommand {
constexpr int kWrite = 1;        // the 16-bit parameter at the address
constexpr int kRead = 2;
constexpr int kClose = 13;       // value 0 at the family's closing address: the device takes over what was written
constexpr int kTableStart = 20;  // data 0, 0 at the first table address, before a reference table download
constexpr int kTableWord = 21;   // one word of a reference table
} // namespace RegularCommand
