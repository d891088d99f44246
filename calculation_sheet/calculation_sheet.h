// The calculation sheet: the design steps written out with the numbers put in, lines joined by
// CRLF.
#pragma once

#include <string>

#include "engine/beam_design.h"
#include "engine/slab_design.h"

namespace quarn {

inline constexpr std::string_view kCrlf = "\r\n";

// The slab: its two load combinations, the moment and shear, the strengths, the effective
// depth, the steel area and the two ratios; no CRLF after the last line.
std::string SlabSection(const SlabInputs &in, const SlabResults &results);
// Two CRLF (ending the slab section and leaving one empty line), then the beam: its section, its
// line load, the mid-span moment and the steel area.
std::string BeamSection(const BeamInputs &in, const BeamResults &results);

} // namespace quarn
