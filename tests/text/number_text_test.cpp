/*
 * Pins down how numbers become text and text becomes numbers, for 32-bit and 64-bit floating point
 * and 16-bit integers. Tables of literal cases fix notation, ties and refusals, and FormatDouble
 * is also compared with printf output over pseudo-random values. The parsers return either a value
 * or a ParseError, so the tests assert success before dereferencing in the tables and tell
 * NotANumber from OutOfRange. The cases crowd around the limits: the switch between notations,
 * halves, underflow and the largest finite values.
 */
#include "text/number_text.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <optional>
#include <random>
#include <string_view>

#include <gtest/gtest.h>

namespace quarn {
namespace {

struct SingleFormatCase
{
    float value;
    const char *text;
};

// The notation changes between .0001 and 1E-05 at the low end, and between 9999999 and 1E+07 at
// the high end. A subnormal such as 1e-40f has few bits left, so its nearest float already differs
// from 1e-40 within seven digits.
TEST(FormatSingle, WritesSevenDigitsWithoutLeadingZeroOrTrailingZeros)
{
    const SingleFormatCase cases[] = {
        { 12.225f, "12.225" }, // stored as 12.2249994…
        { 533.2565f, "533.2565" },
        { 0.2f, ".2" },
        { -0.05f, "-.05" },
        { 0.000015f, "1.5E-05" },
        { 1e7f, "1E+07" },
        { 12345678.0f, "1.234568E+07" },
        { 0.00001f, "1E-05" },
        { 0.0001f, ".0001" },
        { 100.0f, "100" },
        { 0.0f, "0" },
        { -0.0f, "0" },
        { -0.5f, "-.5" },
        { 9999999.0f, "9999999" },
        { 1022.5625f, "1022.562" }, // exact tie: to the even digit
        { 1234567.5f, "1234568" }, // exact tie: to the even digit, upwards
        { 0.4266052f, ".4266052" },
        { 3.4028235e38f, "3.402823E+38" },
        { 1e-45f, "1.401298E-45" },
        { 1e-40f, "9.999946E-41" },
        { 1e30f, "1E+30" },
        { 1e-10f, "1E-10" },
        { 123456.7f, "123456.7" },
    };
    for (const auto &c : cases)
        EXPECT_EQ(FormatSingle(c.value), c.text) << "value " << c.value;
}

// With 15 digits the upper switch moves: 123456789012345 has exponent 14 and is positional, 1E+15
// is not.
TEST(FormatDouble, WritesFifteenDigits)
{
    const std::pair<double, const char *> cases[] = {
        { 0.43, ".43" },
        { 1.03, "1.03" },
        { 0.0, "0" },
        { 1.0 / 3, ".333333333333333" },
        { 1e15, "1E+15" },
        { 123456789012345.0, "123456789012345" },
        { -2.5e-5, "-2.5E-05" },
    };
    for (const auto &[value, text] : cases)
        EXPECT_EQ(FormatDouble(value), text) << "value " << value;
}

// The digits and exponent of the C library's correctly rounded %.14e, laid out by our rule.
std::string LaidOutLikeTheCLibrary(double x)
{
    char buffer[64];
    // The sign is left out here and put back from signbit below, so the loop meets only digits and
    // the point.
    std::snprintf(buffer, sizeof buffer, "%.14e", std::fabs(x));
    std::string digits;
    const char *p = buffer;
    // Stops on the 'e', from where the exponent is read. x must be finite, since "inf" has no 'e'
    // to stop at.
    for (; *p != 'e'; ++p)
        if (*p != '.')
            digits += *p;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    const int e = std::atoi(p + 1);
    std::string text = std::signbit(x) ? "-" : "";
    const int n = static_cast<int>(digits.size());
    if (e > -5 && e < 15) {
        // For 0.05, e is -2, so one zero goes between the point and the 5.
        if (e < 0) {
            text.append(".").append(-e - 1, '0').append(digits);
        } else if (n <= e + 1) {
            // For 100 the trimmed digits are "1" and e is 2, so two zeros restore the place value.
            text.append(digits).append(e + 1 - n, '0');
        } else {
            // For 12.225, e is 1: two digits, the point, then the remaining three.
            text.append(digits, 0, e + 1).append(".").append(digits, e + 1);
        }
        return text;
    }
    text.append(digits, 0, 1);
    if (n > 1)
        text.append(".").append(digits, 1);
    char exponent[16];
    // The sign is written apart because %02d counts it in the width: -5 would come out as -5, not
    // -05.
    std::snprintf(exponent, sizeof exponent, "E%c%02d", e < 0 ? '-' : '+', e < 0 ? -e : e);
    return text.append(exponent);
}

TEST(FormatDouble, AgreesWithTheCLibraryOnRandomBitPatterns)
{
    // A fixed seed gives the same sequence each run, so a failure can be repeated.
    std::mt19937_64 random(20261222);
    int checked = 0;
    for (int i = 0; i < 200000; ++i) {
        // Bit patterns over the whole range, and short decimals typed by an engineer.
        const std::uint64_t bits = random();
        double x;
        std::memcpy(&x, &bits, sizeof x);
        // Odd rounds give -1000 to 999.999 in steps of a thousandth. The cast to a signed type
        // comes before the subtraction, which would otherwise wrap.
        if (i % 2)
            x = static_cast<double>(static_cast<std::int64_t>(bits % 2000000) - 1000000) / 1000;
        // Random bits can form infinities and NaN, which the helper cannot lay out.
        if (!std::isfinite(x) || x == 0)
            continue;
        ASSERT_EQ(FormatDouble(x), LaidOutLikeTheCLibrary(x)) << x;
        ++checked;
    }
    // Keeps the test from passing when the loop has skipped most values.
    EXPECT_GT(checked, 150000);
}

// -32768 has no positive counterpart in 16 bits, so its digits can't be had by negating within the
// type.
TEST(FormatShort, WritesSignedDigits)
{
    EXPECT_EQ(FormatShort(150), "150");
    EXPECT_EQ(FormatShort(-32768), "-32768");
    EXPECT_EQ(FormatShort(0), "0");
}

// A zero mantissa wins over an exponent too long for an integer: "0e99999999999999999999" is 0,
// not out of range.
TEST(ParseSingle, AcceptsTheDecimalGrammar)
{
    const std::pair<const char *, float> cases[] = {
        { ".4266052", 0.4266052f },
        { "1.5", 1.5f },
        { " +.5 ", 0.5f },
        { "5.", 5.0f },
        { "1E-05", 1e-5f },
        { "1e+3", 1000.0f },
        { "-0", -0.0f },
        { "0012.225", 12.225f },
        { "1e-46", 0.0f }, // below the smallest subnormal: rounds to zero
        { "-1e-46", -0.0f },
        { "3.4028235e38", 3.4028235e38f },
        { "0e99999999999999999999", 0.0f },
    };
    for (const auto &[text, value] : cases) {
        const auto parsed = ParseSingle(text);
        ASSERT_TRUE(parsed) << '"' << text << '"';
        EXPECT_EQ(*parsed, value) << '"' << text << '"';
        // 0.0f and -0.0f compare equal, so the sign needs its own check.
        EXPECT_EQ(std::signbit(*parsed), std::signbit(value)) << '"' << text << '"';
    }
}

TEST(ParseSingle, RoundsTheDecimalTextStraightToThirtyTwoBits)
{
    // 1.00000005960464477539062500000000001 lies just above the midpoint between 1 and the
    // next float; through a double it would land on the midpoint and round to even (1).
    const auto parsed = ParseSingle("1.00000005960464477539062500000000001");
    ASSERT_TRUE(parsed);
    EXPECT_EQ(*parsed, std::nextafter(1.0f, 2.0f));
}

// Blanks around a number are accepted, but a tab, a newline, a blank inside, a C suffix or
// full-width digits are not.
TEST(ParseSingle, RefusesWhatIsNotANumber)
{
    const char *cases[] = { "", " ", ".", "1.2.3", "1e", "1e+", "e5", "+", "-", "--1", "+-1", "1,5",
        "0x10", "inf", "nan", "1 2", "\t1", "1f", "１２", "5\n" };
    for (const char *text : cases) {
        const auto parsed = ParseSingle(text);
        ASSERT_FALSE(parsed) << '"' << text << '"';
        EXPECT_EQ(parsed.error(), ParseError::NotANumber) << '"' << text << '"';
        // IsNumberText must give the same verdict as the parser on these texts.
        EXPECT_FALSE(IsNumberText(text)) << '"' << text << '"';
    }
}

TEST(ParseSingle, ReportsOverflow)
{
    for (const char *text : { "1e39", "-1e39", "3.4028236e38", "1e99999999999999" }) {
        const auto parsed = ParseSingle(text);
        ASSERT_FALSE(parsed) << text;
        EXPECT_EQ(parsed.error(), ParseError::OutOfRange) << text;
    }
    // The range is that of the target type: 1e39 overflows a float but not a double. Underflow is
    // no error and reads as 0.
    EXPECT_TRUE(ParseDouble("1e39"));
    EXPECT_EQ(ParseDouble("1e309").error(), ParseError::OutOfRange);
    EXPECT_EQ(*ParseDouble("1e-400"), 0.0);
}

TEST(ParseDouble, ReadsBackTheTextWrittenForTheLargestValue)
{
    // 15 digits round the largest double up, past the largest double.
    constexpr double largest = std::numeric_limits<double>::max();
    // The largest double is about 1.7976931348623157E+308, so the fifteenth digit rounds up from 1
    // to 2.
    EXPECT_EQ(FormatDouble(largest), "1.79769313486232E+308");
    EXPECT_EQ(*ParseDouble(FormatDouble(largest)), largest);
    EXPECT_EQ(*ParseDouble(FormatDouble(-largest)), -largest);
    EXPECT_EQ(ParseDouble("1.79769313486233E+308").error(), ParseError::OutOfRange);
    // Seven digits round the largest float down, so its text reads back as a smaller float.
    EXPECT_EQ(*ParseSingle(FormatSingle(std::numeric_limits<float>::max())), 3.402823e38f);
}

// Texts near the top of each range, none meaning OutOfRange. A double text up to the one written
// for the largest double (15 digits round it up) reads as the largest double, decided on the
// digits themselves, so a text above it by less than long double can resolve is still out of
// range. The largest float is written below it, so near it only the float's own rounding decides.
template <typename T> struct LargestTextCase
{
    const char *text;
    // Empty when the text must be refused as OutOfRange.
    std::optional<T> value;
};

template <typename T>
void ExpectLargestTexts(
    Parsed<T> (*parse)(std::string_view), std::initializer_list<LargestTextCase<T>> cases)
{
    for (const LargestTextCase<T> &c : cases) {
        // Names the text in each failure message. A failed ASSERT leaves this helper, so the cases
        // after it do not run.
        SCOPED_TRACE(c.text);
        const Parsed<T> parsed = parse(c.text);
        if (!c.value) {
            ASSERT_FALSE(parsed);
            EXPECT_EQ(parsed.error(), ParseError::OutOfRange);
            continue;
        }
        ASSERT_TRUE(parsed);
        EXPECT_EQ(*parsed, *c.value);
    }
}

TEST(ParseDouble, TextWrittenForTheLargestValueBoundsTheRange)
{
    constexpr double largest = std::numeric_limits<double>::max();
    // The bound must not depend on where the point stands: 179769313486232e294 equals it, and
    // 0.01797…E+310 with a late extra digit exceeds it.
    ExpectLargestTexts<double>(ParseDouble,
        {
            { "1.79769313486232E+308", largest },
            { "-1.79769313486232E+308", -largest },
            { "179769313486232e294", largest },
            { "1.797693134862319999999999e308", largest },
            { "-1.797693134862319999999999e308", -largest },
            { "1.79769313486232000418585230917e308", std::nullopt },
            { "-1.79769313486232000418585230917e308", std::nullopt },
            { "1.797693134862320000000000000000000001e308", std::nullopt },
            { "0.0179769313486232000000000000000000001E+310", std::nullopt },
        });
}

TEST(ParseSingle, TextWrittenForTheLargestValueBoundsTheRange)
{
    constexpr float largest = std::numeric_limits<float>::max();
    // The limit lies half a float spacing above the largest float, between the texts ending in 366
    // and 367.
    ExpectLargestTexts<float>(ParseSingle,
        {
            { "3.402823E+38", 3.402823e38f },
            { "3.4028235677973366e38", largest },
            { "-3.4028235677973366e38", -largest },
            { "3.4028235677973367e38", std::nullopt },
            { "-3.40282357e38", std::nullopt },
        });
}

// The range is judged after rounding: 32767.4 becomes 32767 and fits, while 32767.5 goes to the
// even 32768 and does not.
TEST(ParseShort, RoundsHalvesToEven)
{
    const std::pair<const char *, int> cases[] = {
        { "2.5", 2 },
        { "3.5", 4 },
        { "02", 2 },
        { "-0.5", 0 },
        { "32767.4", 32767 },
        { "-32768", -32768 },
    };
    for (const auto &[text, value] : cases) {
        const auto parsed = ParseShort(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(*parsed, value) << text;
    }
    EXPECT_EQ(ParseShort("32767.5").error(), ParseError::OutOfRange);
    EXPECT_EQ(ParseShort("-32769").error(), ParseError::OutOfRange);
    EXPECT_EQ(ParseShort("x").error(), ParseError::NotANumber);
}

// Ties go to the even neighbour on both sides of zero. Infinity and NaN yield no value.
TEST(ToShort, RoundsToNearestEvenWithinSixteenBits)
{
    EXPECT_EQ(*ToShort(150.5), 150);
    EXPECT_EQ(*ToShort(151.5), 152);
    EXPECT_EQ(*ToShort(-150.5), -150);
    EXPECT_EQ(*ToShort(149.9), 150);
    EXPECT_FALSE(ToShort(32767.5));
    EXPECT_FALSE(ToShort(std::numeric_limits<double>::infinity()));
    EXPECT_FALSE(ToShort(std::numeric_limits<double>::quiet_NaN()));
}

// 0.125 and 0.375 are exact in binary and so real ties, going to 0.12 and 0.38. The float overload
// must return a float: 0.2f comes back unchanged and still prints as .2.
TEST(RoundHalfEven, RoundsToTwoDecimals)
{
    EXPECT_EQ(RoundHalfEven(0.2357143f, 2), 0.24f);
    EXPECT_EQ(RoundHalfEven(0.4266052, 2), 0.43);
    EXPECT_EQ(RoundHalfEven(0.125, 2), 0.12);
    EXPECT_EQ(RoundHalfEven(0.375, 2), 0.38);
    EXPECT_EQ(RoundHalfEven(0.2f, 2), 0.2f);
    EXPECT_EQ(FormatSingle(RoundHalfEven(0.2f, 2)), ".2");
}

} // namespace
} // namespace quarn
