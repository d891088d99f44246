// The check of one 32-bit value: FormatSingle against the C library's correctly rounded %.6e,
// the layout of the text, and the value read back.
#pragma once

#include <array>
#include <optional>
#include <string>

namespace quarn::testing {

class FormatSingleCheck
{
public:
    FormatSingleCheck();

    // Why the text of x is wrong, or nothing when it is right. x must be finite.
    std::optional<std::string> Failure(float x) const;

private:
    // Half a unit of the 7th digit for each decimal exponent a 32-bit value can round to.
    static constexpr int kLowestExponent = -45;
    static constexpr int kHighestExponent = 38;
    std::array<long double, kHighestExponent - kLowestExponent + 1> halfUnits_ {};
};

} // namespace quarn::testing
