/*
 * Judges the text FormatSingle writes for one finite float by comparing it with the C library's
 * digits, checking its layout and parsing it again. Failure drives this: ReadScientificC reduces
 * the printf reference to a Decimal, ReadFormatted does the same for the text under test but
 * refuses a wrong layout, and the two must be equal. The value from ParseSingle is then measured
 * against a tolerance that the constructor has tabulated by decimal exponent. The first fault
 * found is returned as a sentence; an empty optional means the value passed.
 */
#include "tests/text/format_check.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "tests/text/decimal_round_trip.h"
#include "text/number_text.h"

namespace quarn::testing {
namespace {

// Also the bound between the notations: exponents below 7 are positional, so 9999999 is and
// 10000000 is not.
constexpr int kDigits = 7;

// A decimal value as sign, significant digits (no leading or trailing zeros) and the exponent
// of the first digit.
struct Decimal
{
    bool negative = false;
    std::string digits;
    // 12.225 is digits 12225 with exponent 1; .05 is digit 5 with exponent -2.
    int exponent = 0;

    // Compares digits as text, so both readers must strip trailing zeros, or 1.500000e+00 would
    // differ from 1.5.
    bool operator==(const Decimal &) const = default;
};

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

std::string WithoutTrailingZeros(std::string digits)
{
    // The last digit stays even if it is 0, so the result is not emptied.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return digits;
}

// "[-]d.dddddde[+-]XX" as %.6e writes it.
Decimal ReadScientificC(std::string_view text)
{
    Decimal out;
    if (text.front() == '-') {
        out.negative = true;
        text.remove_prefix(1);
    }
    // The text must contain an 'e', which printf writes for finite values.
    const std::size_t e = text.find('e');
    for (const char ch : text.substr(0, e))
        if (IsDigit(ch))
            out.digits += ch;
    out.digits = WithoutTrailingZeros(out.digits);
    out.exponent = std::atoi(std::string(text.substr(e + 1)).c_str());
    return out;
}

// Reads a text of FormatSingle, checking its layout on the way: positional for exponents -4 to
// 6 with no zero before the point and no trailing zeros, otherwise d.ddddddE+XX with at least two
// exponent digits.
std::optional<Decimal> ReadFormatted(std::string_view text, std::string &why)
{
    Decimal out;
    if (!text.empty() && text.front() == '-') {
        out.negative = true;
        text.remove_prefix(1);
    }
    // Without an E or a point, find gives npos and substr takes the whole rest: "100" is all
    // integer part.
    const std::size_t ePos = text.find('E');
    const std::string_view mantissa = text.substr(0, ePos);
    const std::size_t point = mantissa.find('.');
    const std::string_view integer = mantissa.substr(0, point);
    const std::string_view fraction
        = point == std::string_view::npos ? std::string_view {} : mantissa.substr(point + 1);
    for (const std::string_view part : { integer, fraction })
        for (const char ch : part)
            if (!IsDigit(ch)) {
                why = "a character that is no digit in the mantissa";
                return std::nullopt;
            }
    // Zeros are refused only after a point; in "100" they carry place value.
    if (point != std::string_view::npos && (fraction.empty() || fraction.back() == '0')) {
        why = "a point without fraction digits, or a trailing zero";
        return std::nullopt;
    }
    if (!integer.empty() && integer.front() == '0') {
        why = "a leading zero";
        return std::nullopt;
    }
    if (integer.empty() && fraction.empty()) {
        why = "no digits";
        return std::nullopt;
    }

    if (ePos != std::string_view::npos) {
        const std::string_view exponent = text.substr(ePos + 1);
        // The length is tested before the characters are indexed. Beyond two digits a leading 0 is
        // padding, so E+007 is refused.
        if (integer.size() != 1 || exponent.size() < 3 || (exponent[0] != '+' && exponent[0] != '-')
            || (exponent.size() > 3 && exponent[1] == '0')) {
            why = "scientific notation not of the form d.dddE+XX";
            return std::nullopt;
        }
        for (const char ch : exponent.substr(1))
            if (!IsDigit(ch)) {
                why = "a character that is no digit in the exponent";
                return std::nullopt;
            }
        // Needs no trimming: the integer part is one nonzero digit and the fraction does not end
        // in 0.
        out.digits = std::string(integer) + std::string(fraction);
        out.exponent = std::atoi(std::string(exponent).c_str());
        if (out.exponent > -5 && out.exponent < kDigits) {
            why = "scientific notation for an exponent that is written positionally";
            return std::nullopt;
        }
    } else {
        const std::string all = std::string(integer) + std::string(fraction);
        const std::size_t first = all.find_first_not_of('0');
        if (first == std::string::npos) {
            why = "only zeros";
            return std::nullopt;
        }
        // For ".05" the joined digits are "05" and first is 1, giving 0 - 1 - 1 = -2; for "12.225"
        // it is 2 - 1 - 0 = 1.
        out.exponent = static_cast<int>(integer.size()) - 1 - static_cast<int>(first);
        out.digits = WithoutTrailingZeros(all.substr(first));
        if (!(out.exponent > -5 && out.exponent < kDigits)) {
            why = "positional notation for an exponent that is written scientifically";
            return std::nullopt;
        }
    }
    if (out.digits.size() > static_cast<std::size_t>(kDigits)) {
        why = "more than 7 significant digits";
        return std::nullopt;
    }
    return out;
}

std::string Describe(float x, std::string_view text, std::string_view what)
{
    char value[64];
    // %a shows the value exactly, and nine significant digits tell any two floats apart.
    std::snprintf(value, sizeof value, "%a (%.9g)", static_cast<double>(x), static_cast<double>(x));
    return std::string(value) + ": \"" + std::string(text) + "\": " + std::string(what);
}

} // namespace

FormatSingleCheck::FormatSingleCheck()
{
    // Index 0 holds exponent -45, that of the smallest subnormal, 1.401298E-45.
    for (int e = kLowestExponent; e <= kHighestExponent; ++e)
        halfUnits_[static_cast<std::size_t>(e - kLowestExponent)] = fuzz::HalfUnit(e, kDigits);
}

std::optional<std::string> FormatSingleCheck::Failure(float x) const
{
    const std::string text = FormatSingle(x);
    const auto back = ParseSingle(text);
    // True for -0 as well. Zero is settled here because ReadFormatted would refuse "0" as a
    // leading zero.
    if (x == 0) {
        if (text != "0")
            return Describe(x, text, "zero of either sign is written 0");
        if (!back || *back != 0)
            return Describe(x, text, "does not read back as zero");
        return std::nullopt;
    }

    char reference[32];
    // One digit stands before the point, hence kDigits - 1. Widening to double is exact, so the
    // float's own value is rounded.
    std::snprintf(reference, sizeof reference, "%.*e", kDigits - 1, static_cast<double>(x));
    const Decimal expected = ReadScientificC(reference);
    std::string why;
    const auto written = ReadFormatted(text, why);
    if (!written)
        return Describe(x, text, why);
    if (!(*written == expected))
        return Describe(x, text, "digits or exponent differ from %.6e " + std::string(reference));

    if (!back)
        return Describe(x, text, "does not read back");
    // Takes the exponent after rounding, which is one higher when the digits carry, as from
    // 9.9999995 to 10.
    const long double halfUnit
        = halfUnits_[static_cast<std::size_t>(expected.exponent - kLowestExponent)];
    // Seven digits do not identify every float, so the value read back may differ from x within
    // the rounding of the text and of the parse.
    if (!fuzz::ParsedWithinHalfUnitAndSpacing(x, *back, halfUnit))
        return Describe(x, text,
            "reads back further than half a unit of the 7th digit and half the float spacing");
    return std::nullopt;
}

} // namespace quarn::testing
