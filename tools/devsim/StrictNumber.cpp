/*
 * Parses the whole trimmed text as a number with std::from_chars. Empty text, trailing characters,
 * values above the limit and non-finite reals are all refused.
 */
#include "StrictNumber.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

std::string Ascii(QStringView text)
{
    return text.trimmed().toLatin1().toStdString();
}

} // namespace

std::optional<uint32_t> ParseUnsigned(QStringView text, uint32_t max)
{
    const std::string ascii = Ascii(text);
    // At least one character must follow the prefix. "0x" alone is read as decimal and fails at
    // the 'x'.
    const bool hex = ascii.size() > 2 && ascii[0] == '0' && (ascii[1] == 'x' || ascii[1] == 'X');
    const char* first = ascii.data() + (hex ? 2 : 0);
    const char* last = ascii.data() + ascii.size();
    uint64_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
    if (first == last || error != std::errc() || end != last || value > max)
        return std::nullopt;
    return static_cast<uint32_t>(value);
}

std::optional<double> ParseReal(QStringView text)
{
    const std::string ascii = Ascii(text);
    const char* first = ascii.data();
    const char* last = ascii.data() + ascii.size();
    // from_chars accepts a leading '-' but not a '+', so a single '+' is skipped here.
    if (first != last && *first == '+')
        ++first;
    double value = 0;
    const auto [end, error] = std::from_chars(first, last, value);
    if (first == last || error != std::errc() || end != last || !std::isfinite(value))
        return std::nullopt;
    return value;
}
