// Any byte string through the three parsers. What is accepted must follow the grammar and carry
// the correctly rounded value (the C library's strtof and strtod are the reference). Every
// accepted value, formatted with 7 or 15 digits, must lie within half a unit of the last kept
// digit and read back to the value nearest that text, so that it moves by no more than half a
// unit and half the spacing of its type.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

#include "fuzz/fuzz_check.h"
#include "fuzz/number_grammar.h"
#include "tests/text/decimal_round_trip.h"
#include "text/number_text.h"

namespace quarn::fuzz {
namespace {

std::string_view WithoutSpaces(std::string_view text)
{
    while (!text.empty() && text.front() == ' ')
        text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

// A decimal text the grammar accepts, reduced to the digits that matter: its significant digits
// (no leading or trailing zeros) and the power of ten the first one stands for. Two such forms
// order exactly, by the power first and then by the digits read as text, however many digits a
// text has; long double, which resolves about 19 digits, cannot tell such texts apart.
struct ScientificForm
{
    long long power = 0;
    std::string digits;
};

ScientificForm ScientificFormOf(std::string_view text)
{
    std::string_view number = WithoutSpaces(text);
    if (!number.empty() && (number.front() == '+' || number.front() == '-'))
        number.remove_prefix(1);
    const std::size_t e = number.find_first_of("eE");
    long long exponent = 0;
    if (e != std::string_view::npos) {
        const std::string written(number.substr(e + 1));
        // strtoll saturates; the clamp keeps the sums below from overflowing.
        constexpr long long far = 1'000'000'000'000'000;
        exponent = std::clamp(std::strtoll(written.c_str(), nullptr, 10), -far, far);
        number = number.substr(0, e);
    }
    std::string digits;
    long long pointAt = static_cast<long long>(number.size());
    for (const char ch : number) {
        if (ch == '.')
            pointAt = static_cast<long long>(digits.size());
        else
            digits += ch;
    }
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return {};
    const std::size_t last = digits.find_last_not_of('0');
    ScientificForm form;
    form.power = exponent + pointAt - static_cast<long long>(first) - 1;
    form.digits = digits.substr(first, last - first + 1);
    return form;
}

bool AtMost(const ScientificForm &a, const ScientificForm &b)
{
    return a.power != b.power ? a.power < b.power : a.digits <= b.digits;
}

// The C library's reading of a text the grammar accepts. strtof and strtod take more forms
// than the grammar ("inf", hexadecimal, other blanks), so they are asked only about texts the
// grammar has already accepted; they stop at the first space, so the spaces go first.
template <typename T> T ReferenceValue(std::string_view text)
{
    const std::string number(WithoutSpaces(text));
    char *end = nullptr;
    T value;
    if constexpr (sizeof(T) == sizeof(float))
        value = std::strtof(number.c_str(), &end);
    else
        value = std::strtod(number.c_str(), &end);
    Check(end == number.c_str() + number.size(), "the C library reads the whole grammar text",
        Quoted(text));
    if (std::isinf(value)) {
        // The text written for the largest value (its kept digits rounded up) and any text up
        // to it read as the largest value; only beyond it is a value out of range.
        constexpr int precision = sizeof(T) == sizeof(float) ? 7 : 15;
        char largest[64];
        std::snprintf(largest, sizeof largest, "%.*e", precision - 1,
            static_cast<double>(std::numeric_limits<T>::max()));
        if (AtMost(ScientificFormOf(number), ScientificFormOf(largest)))
            return std::copysign(std::numeric_limits<T>::max(), value);
    }
    return value;
}

template <typename T> bool SameBits(T a, T b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

template <typename T>
void CheckFloatingParse(std::string_view text, bool grammar, const char *type,
    Parsed<T> (*parse)(std::string_view), std::string (*format)(T), int precision)
{
    const Parsed<T> parsed = parse(text);
    const std::string detail = std::string(type) + " of " + Quoted(text);
    if (!grammar) {
        Check(!parsed && parsed.error() == ParseError::NotANumber,
            "a text outside the grammar is not a number", detail);
        return;
    }
    const T reference = ReferenceValue<T>(text);
    if (std::isinf(reference)) {
        Check(!parsed && parsed.error() == ParseError::OutOfRange,
            "a value beyond the type's range is OutOfRange", detail);
        return;
    }
    Check(parsed.hasValue(), "a grammar text within range is accepted", detail);
    Check(SameBits(*parsed, reference),
        "the value is the nearest of the type, sign of zero included", detail);

    const std::string shown = format(*parsed);
    const std::string trip = detail + " formats as " + Quoted(shown);
    Check(FollowsNumberGrammar(shown), "the formatted text follows the grammar", trip);
    const long double halfUnit = HalfUnit(CLibraryExponent(*parsed, precision), precision);
    Check(TextWithinHalfUnit(*parsed, shown, halfUnit),
        "the formatted text lies within half a unit of its last kept digit", trip);
    const Parsed<T> again = parse(shown);
    Check(again.hasValue() && SameBits(*again, ReferenceValue<T>(shown)),
        "the formatted text parses again to the nearest value", trip);
    Check(ParsedWithinHalfUnitAndSpacing(*parsed, *again, halfUnit),
        "formatted and parsed again, the value moves by at most half a unit of the last kept digit "
        "and half the spacing of the type",
        trip);
}

void CheckShortParse(std::string_view text, bool grammar)
{
    const Parsed<std::int16_t> parsed = ParseShort(text);
    const std::string detail = std::string("ParseShort of ") + Quoted(text);
    if (!grammar) {
        Check(!parsed && parsed.error() == ParseError::NotANumber,
            "a text outside the grammar is not a number", detail);
        return;
    }
    // The text read as a 64-bit value, then the nearest integer with halves to even (the default
    // rounding mode of nearbyint).
    const double rounded = std::nearbyint(ReferenceValue<double>(text));
    if (!(rounded >= -32768 && rounded <= 32767)) {
        Check(!parsed && parsed.error() == ParseError::OutOfRange,
            "a count beyond 16 bits is OutOfRange", detail);
        return;
    }
    Check(parsed.hasValue() && *parsed == rounded,
        "the count is the nearest integer, halves to even", detail);
    const Parsed<std::int16_t> again = ParseShort(FormatShort(*parsed));
    Check(again.hasValue() && *again == *parsed, "a formatted count parses back exactly", detail);
}

} // namespace
} // namespace quarn::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace quarn::fuzz;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const bool grammar = FollowsNumberGrammar(text);
    Check(
        quarn::IsNumberText(text) == grammar, "IsNumberText agrees with the grammar", Quoted(text));
    CheckFloatingParse<float>(
        text, grammar, "ParseSingle", quarn::ParseSingle, quarn::FormatSingle, 7);
    CheckFloatingParse<double>(
        text, grammar, "ParseDouble", quarn::ParseDouble, quarn::FormatDouble, 15);
    CheckShortParse(text, grammar);
    return 0;
}
