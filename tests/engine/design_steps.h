// The design's steps one after another, for tests that need the results of all of them: the
// first step that fails, or every result. Only the commands run the steps for the window, in the
// order the window sees their reads and writes.
#pragma once

#include "engine/beam_design.h"
#include "engine/slab_design.h"

namespace quarn::testing {

inline DesignResult<SlabResults> SlabSteps(
    const SlabInputs &in, OverReinforcementNotifier &notifier)
{
    const auto actions = ComputeSlabActions(in);
    if (!actions)
        return actions.error();
    const auto strengths = LookUpStrengths(in.concreteGrade, in.steelGrade);
    if (!strengths)
        return strengths.error();
    const auto steel = ComputeSlabSteel(in, *actions, *strengths, notifier);
    if (!steel)
        return steel.error();
    return SlabResults { *actions, *strengths, *steel };
}

inline DesignResult<BeamResults> BeamSteps(
    const BeamInputs &in, OverReinforcementNotifier &notifier)
{
    const auto actions = ComputeBeamActions(in);
    if (!actions)
        return actions.error();
    const auto Asb = ComputeBeamSteel(in, *actions, notifier);
    if (!Asb)
        return Asb.error();
    return BeamResults { *actions, *Asb };
}

} // namespace quarn::testing
