// Steel area and ratio that a chosen bar set actually provides.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/design_result.h"

namespace quarn {

// Slab: bars of diameter d (mm) at spacing s (mm); area in mm² per metre width.
DesignResult<float> ProvidedSlabArea(float d, float s);
// Ratio in % to the gross section 1000 mm × h; h is the thickness read as a 64-bit value. A zero
// thickness is reported under the name the engineer knows the thickness by.
DesignResult<double> ProvidedSlabRatio(float Asp, double h, std::string_view thicknessName);

// Beam: n bars of diameter d (mm).
DesignResult<float> ProvidedBeamArea(std::int16_t n, float d);
// Ratio in % to B × h0 with h0 = H − cb − 10, of the area as the engineer was shown it.
DesignResult<float> ProvidedBeamRatio(float displayedArea, float H, float cb, float B);

} // namespace quarn
