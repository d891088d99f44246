// Steel area and ratio that a chosen bar set actually provides.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/design_result.h"

namespace quarn {

// Slab: bars of diameter d (mm) at spacing s (mm); area in mm² per metre width.
DesignResult<float> ProvidedSlabArea(float d, float s);
// Ratio in % to the gross section 1000 mm × h; h is the thickness read as a 64-bit value. A zero
// thickness is reported naming the field it came from, as its caption reads.
DesignResult<double> ProvidedSlabRatio(float Asp, double h, std::string_view thicknessField);
// The text of Textjspjl: "0" then the ratio rounded to 2 decimals.
std::string ProvidedSlabRatioText(double rhoP);

// Beam: n bars of diameter d (mm).
DesignResult<float> ProvidedBeamArea(std::int16_t n, float d);
// Ratio in % to B × h0 with h0 = H − cb − 10; the area is the one the field shows.
DesignResult<float> ProvidedBeamRatio(float displayedArea, float H, float cb, float B);
// The text of Text9: the ratio rounded to 2 decimals, no zero put in front.
std::string ProvidedBeamRatioText(float rhoP);

} // namespace quarn
