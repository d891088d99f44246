// The calculation sheet: the design steps written out with the numbers put in, lines joined by
// CRLF.
#pragma once

#include <string>

#include "engine/beam_design.h"
#include "engine/slab_design.h"

namespace quarn {

inline constexpr std::string_view kCrlf = "\r\n";

// Lines 1 to 27, no CRLF after the last.
std::string SlabSection(const SlabInputs &in, const SlabResults &results);
// Two CRLF (ending the slab section and leaving one empty line), then lines 29 to 39.
std::string BeamSection(const BeamInputs &in, const BeamResults &results);

} // namespace quarn
