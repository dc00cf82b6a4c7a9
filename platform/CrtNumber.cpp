/*
 * Converts text to numbers the way the C run-time does, without consulting the locale. The integer
 * path scans the sign and decimal digits itself; the floating path takes the ASCII prefix after
 * leading spaces, splits off a sign and a hexadecimal prefix, hands the rest to std::from_chars
 * and maps its failures to the run-time's results.
 */
#include "CrtNumber.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>
#include <string_view>

namespace {

bool IsCrtSpace(QChar c)
{
    // iswspace in the "C" locale: blank, tab, line feed, vertical tab, form feed, return.
    return c == u' ' || (c >= u'\t' && c <= u'\r');
}

qsizetype SkipSpaces(QStringView text)
{
    qsizetype i = 0;
    while (i < text.size() && IsCrtSpace(text[i]))
        ++i;
    return i;
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The longest prefix that can belong to a floating-point number, as ASCII.
std::string NumberPrefix(QStringView text)
{
    std::string ascii;
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (u >= 0x80)
            break;
        const char ch = static_cast<char>(u);
        // Letters are kept, which lets from_chars read inf or nan; from_chars alone decides where
        // the number really ends.
        if (!(IsAsciiDigit(c) || ch == '.' || ch == 'e' || ch == 'E' || ch == '+' || ch == '-'
              || ch == 'x' || ch == 'X' || ch == 'p' || ch == 'P' || std::isalpha(static_cast<unsigned char>(ch))))
            break;
        ascii.push_back(ch);
    }
    return ascii;
}

} // namespace

int CrtToLong(QStringView text)
{
    qsizetype i = SkipSpaces(text);
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    long long magnitude = 0;
    bool overflow = false;
    for (; i < text.size() && IsAsciiDigit(text[i]); ++i) {
        magnitude = magnitude * 10 + (text[i].unicode() - u'0');
        // Capping at INT_MAX + 1 keeps magnitude from overflowing on long digit runs while still
        // letting -2147483648 come out as INT_MIN exactly.
        if (magnitude > static_cast<long long>(INT_MAX) + 1) {
            overflow = true;
            magnitude = static_cast<long long>(INT_MAX) + 1;
        }
    }
    if (negative)
        return overflow || magnitude > INT_MAX ? INT_MIN : static_cast<int>(-magnitude);
    return overflow || magnitude > INT_MAX ? INT_MAX : static_cast<int>(magnitude);
}

double CrtToDouble(QStringView text)
{
    const qsizetype start = SkipSpaces(text);
    std::string ascii = NumberPrefix(text.mid(start));
    bool negative = false;
    size_t pos = 0;
    // from_chars takes no leading '+', and the sign is applied to the result at the end, so it is
    // split off here.
    if (pos < ascii.size() && (ascii[pos] == '+' || ascii[pos] == '-')) {
        negative = ascii[pos] == '-';
        ++pos;
    }
    std::chars_format format = std::chars_format::general;
    // from_chars in hex format expects the digits without the 0x prefix, so pos skips it; "0x1A"
    // converts as 26.
    if (ascii.size() > pos + 1 && ascii[pos] == '0' && (ascii[pos + 1] == 'x' || ascii[pos + 1] == 'X')) {
        // "0x" followed by nothing hexadecimal converts the "0" alone, as wcstod does.
        const size_t digits = pos + 2;
        const char c = digits < ascii.size() ? ascii[digits] : '\0';
        if (std::isxdigit(static_cast<unsigned char>(c)) || (c == '.' && digits + 1 < ascii.size()
                                                             && std::isxdigit(static_cast<unsigned char>(ascii[digits + 1])))) {
            format = std::chars_format::hex;
            pos = digits;
        }
    }
    double value = 0.0;
    const char* first = ascii.data() + pos;
    const char* last = ascii.data() + ascii.size();
    const auto result = std::from_chars(first, last, value, format);
    // On out of range from_chars leaves value untouched but still moves ptr over the match; a
    // minus right after the exponent letter marks underflow, so "1e-400" gives 0 and "1e400" gives
    // HUGE_VAL.
    if (result.ec == std::errc::result_out_of_range) {
        // wcstod gives HUGE_VAL on overflow and 0 on underflow.
        const std::string_view converted(first, static_cast<size_t>(result.ptr - first));
        const size_t exponent = converted.find_first_of(format == std::chars_format::hex ? "pP" : "eE");
        const bool tiny = exponent != std::string_view::npos && exponent + 1 < converted.size()
                          && converted[exponent + 1] == '-';
        value = tiny ? 0.0 : HUGE_VAL;
    } else if (result.ec != std::errc()) {
        return 0.0;
    }
    return negative ? -value : value;
}
