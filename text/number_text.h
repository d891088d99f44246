// How numbers become text and text becomes numbers, everywhere in Quarn.
//
// Every number the engineer sees is text, and every input is text, so these conversions decide
// what the results read. They always use "." as the decimal point, whatever the host's locale.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "text/value_or_error.h"

namespace quarn {

enum class ParseError {
    NotANumber, // empty, a lone point, two points, letters...
    OutOfRange, // beyond the range of the target type
};

// The value of a conversion, or why there is none.
template <typename T> using Parsed = ValueOrError<T, ParseError>;

// A decimal number: optional spaces, an optional sign, digits with at most one point (digits on
// at least one side of it), an optional exponent, optional spaces. The decimal value is rounded
// straight to the target type (never through a wider type first). A value too small for the type
// rounds to a signed zero; one too large is OutOfRange.
Parsed<float> ParseSingle(std::string_view text);
Parsed<double> ParseDouble(std::string_view text);
// The same grammar, then ToShort.
Parsed<std::int16_t> ParseShort(std::string_view text);

// True when the text follows the grammar above (whatever the range of its value).
bool IsNumberText(std::string_view text);

// 7 significant digits for a 32-bit value, 15 for a 64-bit one; positional notation for
// decimal exponents -4 to P-1, otherwise d.dddE+XX; no zero before the point, no trailing
// zeros; an exact tie at the last kept digit goes to the even digit. The value must be finite.
std::string FormatSingle(float x);
std::string FormatDouble(double x);
std::string FormatShort(std::int16_t n);

// Round to n decimals in double precision, an exact half going to the even integer.
float RoundHalfEven(float x, int n);
double RoundHalfEven(double x, int n);

// The nearest integer, an exact half going to the even one; OutOfRange outside 16 bits
// (and for a value that is not finite).
Parsed<std::int16_t> ToShort(double x);

} // namespace quarn
