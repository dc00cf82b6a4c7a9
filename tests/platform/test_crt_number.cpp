/*
 * Table-driven tests that hold CrtToLong and CrtToDouble to wcstol and wcstod parsing: leading
 * blanks are skipped, the longest valid prefix is read, no prefix gives 0, and the locale changes
 * nothing.
 */
#include "CrtNumber.h"
#include "QtPrinters.h"

#include <QLocale>
#include <QString>
#include <clocale>
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

namespace {

struct LongCase { const char* text; int expected; };
struct DoubleCase { const char* text; double expected; };

// Integers are read in base 10 only: "0x1A" stops at the x and gives 0, "12.9" stops at the dot,
// and out-of-range text saturates at INT_MAX or INT_MIN.
const LongCase kLongCases[] = {
    {"42", 42}, {"  \t\n-17abc", -17}, {"+8", 8}, {"", 0}, {"abc", 0}, {"-", 0},
    {"0x1A", 0}, {"12.9", 12}, {"99999999999", INT_MAX}, {"-99999999999", INT_MIN},
    {"2147483647", INT_MAX}, {"-2147483648", INT_MIN}, {"１２", 0},
};

// Unlike the integer cases, hex text is read here ("0x10" gives 16); "1,5" stops at the comma,
// "1e" keeps the 1, and "1e-400" underflows to 0.
const DoubleCase kDoubleCases[] = {
    {"0.5", 0.5}, {"  -1.25e2x", -125.0}, {".5", 0.5}, {"5.", 5.0}, {"", 0.0}, {"x1", 0.0},
    {"1,5", 1.0}, {"+3", 3.0}, {"1e", 1.0}, {"0x10", 16.0}, {"0x", 0.0}, {"1e-400", 0.0},
    {"100.00", 100.0}, {"-0.050", -0.05},
};

} // namespace

TEST(CrtNumber, IntegersFollowWcstol)
{
    for (const LongCase& c : kLongCases)
        EXPECT_EQ(CrtToLong(QString::fromUtf8(c.text)), c.expected) << c.text;
}

TEST(CrtNumber, DoublesFollowWcstod)
{
    for (const DoubleCase& c : kDoubleCases)
        EXPECT_DOUBLE_EQ(CrtToDouble(QString::fromUtf8(c.text)), c.expected) << c.text;
    EXPECT_TRUE(std::isinf(CrtToDouble(u"1e400")));
}

TEST(CrtNumber, ConversionAndFormattingIgnoreTheLocale)
{
    // A German desktop writes "0,5"; the data files still say "0.5".
    const char* previous = std::setlocale(LC_ALL, nullptr);
    // Copied at once, because the next setlocale call may overwrite the text the returned pointer
    // refers to.
    const std::string saved = previous ? previous : "C";
    const bool switched = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

    EXPECT_DOUBLE_EQ(CrtToDouble(u"0.5"), 0.5);
    EXPECT_DOUBLE_EQ(CrtToDouble(u"0,5"), 0.0);
    EXPECT_EQ(QString::asprintf("%.3f", 1234.5), QStringLiteral("1234.500"));
    EXPECT_EQ(QString::asprintf("%.2f", -0.375), QStringLiteral("-0.38"));

    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_TRUE(switched) << "the German locale is not installed; the C-library half of this test did not run";
}
