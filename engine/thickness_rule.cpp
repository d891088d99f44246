#include "engine/thickness_rule.h"

namespace quarn {

Parsed<std::int16_t> ThicknessForLength(float L)
{
    // Kept in double: rounding the product to 32 bits first would turn 0.015 m into 1.5 mm and
    // then 2 mm instead of 1 mm.
    const double t = double(L) * 1000 / 10;
    return ToShort(t);
}

} // namespace quarn
