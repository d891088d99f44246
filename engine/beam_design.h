// Design of the canopy beam over the opening, simply supported, carrying the slab.
#pragma once

#include "engine/design_result.h"
#include "engine/notifier.h"

namespace quarn {

// The beam is always designed with HPB235 steel.
inline constexpr float kBeamSteelFy = 210.0f;

struct BeamInputs
{
    float vl = 0; // line load handed over by the slab (its root shear), kN/m
    float fca = 0; // concrete design strength of the slab, N/mm²
    float b = 0; // width, m
    float hb = 0; // height, m
    float L0 = 0; // span, m
    float Pa = 0; // characteristic load from the wall above, kN/m
    float cb = 0; // cover, mm
};

// Self-weight, line load and mid-span moment.
struct BeamActions
{
    float gb = 0; // kN/m
    float qb = 0; // kN/m
    float Mb = 0; // kN·m
};

struct BeamResults
{
    BeamActions actions;
    float Asb = 0; // mm²
};

// Section sizes are given in millimetres; the beam works in metres, stored as 32-bit floats.
float MillimetresToMetres(float mm);
// Millimetres again, recomputed from the stored metres and stored as 32-bit floats.
float MetresToMillimetres(float m);

// The two steps of the beam design: the actions need no cover, the steel does.
DesignResult<BeamActions> ComputeBeamActions(const BeamInputs &in);
DesignResult<float> ComputeBeamSteel(
    const BeamInputs &in, const BeamActions &actions, OverReinforcementNotifier &notifier);

} // namespace quarn
