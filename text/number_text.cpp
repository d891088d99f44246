#include "text/number_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>
#include <type_traits>

namespace quarn {
namespace {

bool IsDigit(char ch)
{
    return ch >= '0' && ch <= '9';
}

// The number without its surrounding spaces and without a leading "+", which from_chars does
// not take; plus, for a number too small or too large for its type, whether it is too small.
struct NumberSpan
{
    std::string_view digits; // sign (only "-"), mantissa and exponent, as from_chars reads them
    bool negative = false;
    std::string_view mantissa; // the digits and the point, without sign or exponent
    long long magnitude = 0; // decimal exponent of the first significant digit, saturated
    bool allZero = true;
};

// Checks the grammar: spaces, sign, digits with at most one point (a digit on at least one
// side), optional exponent with optional sign and at least one digit, spaces.
bool Scan(std::string_view text, NumberSpan &span)
{
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && text[first] == ' ')
        ++first;
    while (last > first && text[last - 1] == ' ')
        --last;
    std::string_view body = text.substr(first, last - first);

    std::size_t i = 0;
    std::size_t numberStart = 0;
    if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
        span.negative = body[i] == '-';
        numberStart = body[i] == '+' ? 1 : 0;
        ++i;
    }

    const std::size_t mantissaStart = i;
    long long integerDigits = 0; // digits before the point, counted from the first non-zero
    long long leadingFractionZeros = 0;
    bool seenPoint = false;
    bool seenSignificant = false;
    std::size_t mantissaDigits = 0;
    for (; i < body.size(); ++i) {
        const char ch = body[i];
        if (IsDigit(ch)) {
            ++mantissaDigits;
            if (ch != '0')
                seenSignificant = true;
            if (!seenPoint) {
                if (seenSignificant && integerDigits < std::numeric_limits<int>::max())
                    ++integerDigits;
            } else if (!seenSignificant && leadingFractionZeros < std::numeric_limits<int>::max()) {
                ++leadingFractionZeros;
            }
        } else if (ch == '.' && !seenPoint) {
            seenPoint = true;
        } else {
            break;
        }
    }
    if (mantissaDigits == 0)
        return false;
    const std::size_t mantissaEnd = i;

    long long exponent = 0;
    if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
        ++i;
        bool exponentNegative = false;
        if (i < body.size() && (body[i] == '+' || body[i] == '-')) {
            exponentNegative = body[i] == '-';
            ++i;
        }
        std::size_t exponentDigits = 0;
        for (; i < body.size() && IsDigit(body[i]); ++i) {
            ++exponentDigits;
            if (exponent < 1'000'000'000)
                exponent = exponent * 10 + (body[i] - '0');
        }
        if (exponentDigits == 0)
            return false;
        if (exponentNegative)
            exponent = -exponent;
    }
    if (i != body.size())
        return false;

    span.digits = body.substr(numberStart);
    span.mantissa = body.substr(mantissaStart, mantissaEnd - mantissaStart);
    span.allZero = !seenSignificant;
    span.magnitude = (integerDigits > 0 ? integerDigits - 1 : -leadingFractionZeros - 1) + exponent;
    return true;
}

template <typename T, int P> std::string FormatFloating(T x);

// The exact magnitude of a decimal number that is not zero: the decimal exponent of its first
// significant digit and its significant digits without leading or trailing zeros. Two of them
// compare by exponent first and then by their digits as text, which is exact whatever their length.
struct DecimalMagnitude
{
    long long exponent = 0;
    std::string digits;

    bool operator<=(const DecimalMagnitude &other) const
    {
        if (exponent != other.exponent)
            return exponent < other.exponent;
        return digits <= other.digits;
    }
};

DecimalMagnitude MagnitudeOf(const NumberSpan &span)
{
    DecimalMagnitude magnitude { span.magnitude, {} };
    for (const char ch : span.mantissa)
        if (IsDigit(ch) && (ch != '0' || !magnitude.digits.empty()))
            magnitude.digits += ch;
    while (!magnitude.digits.empty() && magnitude.digits.back() == '0')
        magnitude.digits.pop_back();
    return magnitude;
}

// Kept digits are rounded, so the text written for the largest finite value can lie a little
// above it (the largest double is written 1.79769313486232E+308). Every text the formatter
// writes must read back, so a text up to that one, compared digit by digit, reads as the largest
// value; anything beyond it is out of range, however close.
template <typename T> bool WithinLargestWritten(const NumberSpan &span)
{
    constexpr int kDigits = std::is_same_v<T, float> ? 7 : 15;
    const DecimalMagnitude largest = [] {
        const std::string written = FormatFloating<T, kDigits>(std::numeric_limits<T>::max());
        NumberSpan writtenSpan;
        Scan(written, writtenSpan);
        return MagnitudeOf(writtenSpan);
    }();
    return MagnitudeOf(span) <= largest;
}

template <typename T> Parsed<T> ParseFloating(std::string_view text)
{
    NumberSpan span;
    if (!Scan(text, span))
        return ParseError::NotANumber;
    T value {};
    const char *begin = span.digits.data();
    const char *end = begin + span.digits.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // A value below half the smallest subnormal rounds to zero; only a large one overflows.
        if (!span.allZero && span.magnitude < 0)
            return span.negative ? -T(0) : T(0);
        if (WithinLargestWritten<T>(span))
            return span.negative ? -std::numeric_limits<T>::max() : std::numeric_limits<T>::max();
        return ParseError::OutOfRange;
    }
    if (ec != std::errc() || ptr != end || !std::isfinite(value))
        return ParseError::NotANumber;
    return value;
}

// The significant digits of a decimal value, without trailing zeros, and the decimal exponent of
// the first.
struct SignificantDigits
{
    std::string digits;
    int exponent = 0;
};

// The digits of to_chars' scientific text "d.ddde±XX" of a positive x: with a precision, x rounded
// exactly to that many digits (ties to the even digit); without one, the shortest text that reads
// back as x.
template <typename T> SignificantDigits ScientificDigits(T x, std::optional<int> digitCount)
{
    std::array<char, 64> buffer {};
    char *const first = buffer.data();
    char *const last = first + buffer.size();
    const char *const end = digitCount
        ? std::to_chars(first, last, x, std::chars_format::scientific, *digitCount - 1).ptr
        : std::to_chars(first, last, x, std::chars_format::scientific).ptr;
    const std::string_view scientific(first, end - first);
    const std::size_t ePos = scientific.find('e');

    SignificantDigits out;
    for (const char ch : scientific.substr(0, ePos))
        if (ch != '.')
            out.digits += ch;
    while (out.digits.size() > 1 && out.digits.back() == '0')
        out.digits.pop_back();
    std::string_view exponentText = scientific.substr(ePos + 1);
    if (exponentText.front() == '+')
        exponentText.remove_prefix(1);
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), out.exponent);
    return out;
}

// Rounding to P digits is exact but costly; the shortest text that reads back as x is cheap. The
// shortest text lies within half the gap to the next value of the type, so when it has at most P
// digits and that gap is narrower than the spacing of P-digit decimals at x, no other P-digit
// decimal can be as near x: the shortest digits are then the rounded ones.
template <typename T, int P> bool ShortestIsRounded(T x, SignificantDigits &out)
{
    out = ScientificDigits(x, std::nullopt);
    if (out.digits.size() > static_cast<std::size_t>(P))
        return false;
    // A power of ten may stand for a value just below it, whose own spacing is ten times finer.
    const int exponentOfX = out.digits == "1" ? out.exponent - 1 : out.exponent;
    const double decimalSpacing = std::pow(10.0, exponentOfX - P + 1);
    const double gap = double(std::nextafter(x, std::numeric_limits<T>::infinity())) - double(x);
    return gap < decimalSpacing;
}

// Rounds |x| to P significant digits (exact value, ties to the even digit) and lays the
// digits out by the positional or the scientific rule.
template <typename T, int P> std::string FormatFloating(T x)
{
    if (!std::isfinite(x))
        return {}; // callers never format a value that is not finite
    if (x == 0)
        return "0";
    std::string text;
    if (std::signbit(x)) {
        text += '-';
        x = -x;
    }

    SignificantDigits rounded;
    if (!ShortestIsRounded<T, P>(x, rounded))
        rounded = ScientificDigits(x, P);
    const std::string &digits = rounded.digits;
    const int exponent = rounded.exponent;

    const int count = static_cast<int>(digits.size());
    if (exponent > -5 && exponent < P) {
        if (exponent < 0) {
            text += '.';
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else if (count <= exponent + 1) {
            text += digits;
            text.append(static_cast<std::size_t>(exponent + 1 - count), '0');
        } else {
            text.append(digits, 0, static_cast<std::size_t>(exponent + 1));
            text += '.';
            text.append(digits, static_cast<std::size_t>(exponent + 1));
        }
        return text;
    }

    text += digits[0];
    if (count > 1) {
        text += '.';
        text.append(digits, 1);
    }
    text += exponent < 0 ? "E-" : "E+";
    const int magnitude = exponent < 0 ? -exponent : exponent;
    if (magnitude < 10)
        text += '0';
    text += std::to_string(magnitude);
    return text;
}

double NearestEven(double x)
{
    const double down = std::floor(x);
    const double fraction = x - down;
    if (fraction > 0.5)
        return down + 1;
    if (fraction < 0.5)
        return down;
    return std::fmod(down, 2.0) == 0 ? down : down + 1;
}

} // namespace

bool IsNumberText(std::string_view text)
{
    NumberSpan span;
    return Scan(text, span);
}

Parsed<float> ParseSingle(std::string_view text)
{
    return ParseFloating<float>(text);
}

Parsed<double> ParseDouble(std::string_view text)
{
    return ParseFloating<double>(text);
}

Parsed<std::int16_t> ParseShort(std::string_view text)
{
    const Parsed<double> value = ParseDouble(text);
    if (!value)
        return value.error();
    return ToShort(*value);
}

std::string FormatSingle(float x)
{
    return FormatFloating<float, 7>(x);
}

std::string FormatDouble(double x)
{
    return FormatFloating<double, 15>(x);
}

std::string FormatShort(std::int16_t n)
{
    return std::to_string(n);
}

float RoundHalfEven(float x, int n)
{
    const double scale = std::pow(10.0, n);
    return static_cast<float>(NearestEven(static_cast<double>(x) * scale) / scale);
}

double RoundHalfEven(double x, int n)
{
    const double scale = std::pow(10.0, n);
    return NearestEven(x * scale) / scale;
}

Parsed<std::int16_t> ToShort(double x)
{
    if (!std::isfinite(x))
        return ParseError::OutOfRange;
    const double rounded = NearestEven(x);
    if (rounded < std::numeric_limits<std::int16_t>::min()
        || rounded > std::numeric_limits<std::int16_t>::max())
        return ParseError::OutOfRange;
    return static_cast<std::int16_t>(rounded);
}

} // namespace quarn
