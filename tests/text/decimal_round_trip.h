// How far a value may move when it is written with P significant digits and read back.
//
// Writing rounds the value to P digits, so the text lies within half a unit of its last kept
// digit. Reading rounds that text to the nearest value of the type, which may move it by up to
// half the spacing of the type once more: with 7 digits a 32-bit value comes back exactly only
// about two times in three, and one in ten lands more than half a unit from where it started.
// Both steps are checked on their own.
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>

namespace quarn::fuzz {

// Decimal exponent of x rounded to `precision` significant digits, read off the C library's
// correctly rounded %.*e (0 for zero).
inline int CLibraryExponent(double x, int precision)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", precision - 1, x);
    const char *e = std::strchr(text, 'e');
    return e ? std::atoi(e + 1) : 0;
}

// Half a unit of the last of `precision` digits whose first stands for 10^exponent.
inline long double HalfUnit(int exponent, int precision)
{
    return std::pow(10.0L, exponent - precision + 1) / 2;
}

// Long double resolves a 7- or 15-digit text and a 32- or 64-bit value to about 19 digits; the
// comparisons allow for that much, so an exact tie at half a unit still passes.
inline long double Slack(long double x)
{
    return std::fabs(x) * 0x1p-60L;
}

// The exact value of the text lies within half a unit of the last kept digit of x.
inline bool TextWithinHalfUnit(long double x, std::string_view text, long double halfUnit)
{
    const std::string number(text);
    const long double written = std::strtold(number.c_str(), nullptr);
    return std::fabs(written - x) <= halfUnit + Slack(x);
}

// Read back, the value y lies within half a unit of x plus half the spacing of the type at y.
template <typename T> bool ParsedWithinHalfUnitAndSpacing(T x, T y, long double halfUnit)
{
    const T below = std::nextafter(y, -std::numeric_limits<T>::infinity());
    const T above = std::nextafter(y, std::numeric_limits<T>::infinity());
    long double spacing = 0;
    if (std::isfinite(below))
        spacing = static_cast<long double>(y) - below;
    if (std::isfinite(above))
        spacing = std::fmax(spacing, static_cast<long double>(above) - y);
    const long double moved = std::fabs(static_cast<long double>(y) - x);
    return moved <= halfUnit + spacing / 2 + Slack(x);
}

} // namespace quarn::fuzz
