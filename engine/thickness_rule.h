// The slab thickness that follows the projection length: one tenth of it.
#pragma once

#include <cstdint>

#include "text/number_text.h"

namespace quarn {

// Thickness in mm for a length L in m; OutOfRange when it falls outside 16 bits.
Parsed<std::int16_t> ThicknessForLength(float L);

} // namespace quarn
