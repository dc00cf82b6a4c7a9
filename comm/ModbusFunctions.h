#pragma once

// Modbus function codes the Vesk pages use.
namespace ModbusFunction {
constexpr int kReadHolding = 3;  // holding registers: the settings
constexpr int kReadInput = 4;    // input registers: what the device reports about itself
constexpr int kWriteSingle = 6;  // one holding register
} // namespace ModbusFunction
