// The "0" in front of a ratio, in the result fields and on the calculation sheet alike.
#pragma once

#include <string>
#include <string_view>

namespace quarn {

// FormatSingle and FormatDouble write no zero before the point, so 0.43 would read .43; the zero
// is put there whatever the value (0 reads 00, 1.05 reads 01.05).
inline std::string ZeroPrefixed(std::string_view ratioText)
{
    return "0" + std::string(ratioText);
}

} // namespace quarn
