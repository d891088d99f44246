// Tension steel of a single-reinforced rectangular section.
#pragma once

#include "engine/design_result.h"
#include "engine/notifier.h"

namespace quarn {

// As in mm² for the moment m (kN·m) on a section b × h (mm) with cover bh (mm), concrete fc and
// steel fy (N/mm²). When the moment coefficient exceeds its limit the section is over-reinforced:
// the notifier is told once and the area is 0. A zero strength or width, an effective depth that
// is not positive, or a value beyond the float range is a DesignError.
DesignResult<float> ass1(
    float m, float fc, float fy, float b, float h, float bh, OverReinforcementNotifier &notifier);

} // namespace quarn
