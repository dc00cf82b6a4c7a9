#pragma once

#include <QStringView>

#include <cstdint>
#include <optional>

// Numbers typed into the simulator's control channel and memory files. Unlike the
// program's own lenient conversions these refuse anything that is not wholly a number,
// so a typing mistake is reported instead of silently becoming 0.

// Decimal or "0x" hexadecimal, at most max.
std::optional<uint32_t> ParseUnsigned(QStringView text, uint32_t max);
// A decimal real number in the C locale ("1.5", "-2e-3").
std::optional<double> ParseReal(QStringView text);
