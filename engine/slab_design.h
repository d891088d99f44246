// Design of the cantilever canopy slab, a strip one metre wide fixed at the wall.
#pragma once

#include <string>
#include <string_view>

#include "engine/design_result.h"
#include "engine/notifier.h"

namespace quarn {

struct SlabInputs
{
    float g = 0; // characteristic dead load, kN/m²
    float q = 0; // characteristic live load, kN/m²
    float L = 0; // projection length, m
    float h = 0; // slab thickness, mm
    float c = 0; // concrete cover, mm
    float P = 0; // concentrated load at the tip, kN
    std::string concreteGrade; // the grade names as the engineer gave them
    std::string steelGrade;
};

// The two load combinations, the governing one, and the moment and shear it gives at the root.
struct SlabActions
{
    float q1 = 0; // 1.2 dead + 1.4 live, kN/m
    float q2 = 0; // 1.35 dead + 0.7 × 1.4 live, kN/m
    float qd = 0; // governing design load, kN/m
    float M = 0; // moment at the root, kN·m
    float V = 0; // shear at the root, kN; also the line load handed to the beam
};

// Strengths of the two grades, N/mm².
struct Strengths
{
    float fc = 0;
    float ft = 0;
    float fy = 0;
};

// Which rule governs the minimum ratio: 0.45 ft/fy, or its floor of 0.2 %.
inline constexpr std::string_view kRhoMinNoteRatio = "45ft/fy";
inline constexpr std::string_view kRhoMinNoteFloor = "0.2%";

// The steel the root section needs, the minimum ratio and the ratio the steel area gives.
struct SlabSteel
{
    float As = 0; // mm² per metre width
    float rhoMin = 0; // %
    std::string rhoMinNote; // kRhoMinNoteRatio or kRhoMinNoteFloor
    float rho = 0; // %
};

struct SlabResults
{
    SlabActions actions;
    Strengths strengths;
    SlabSteel steel;
};

// The larger of two values; a tie returns a. The name stands in parentheses here and at every
// call, so that the function-like max macro of windows.h (without NOMINMAX) cannot expand it in
// a file that includes both.
float(max)(float a, float b);

// The three steps of the slab design. The actions need no grade, so they can be known before the
// grade names are; the steel needs both.
DesignResult<SlabActions> ComputeSlabActions(const SlabInputs &in);
DesignResult<Strengths> LookUpStrengths(
    const std::string &concreteGrade, const std::string &steelGrade);
DesignResult<SlabSteel> ComputeSlabSteel(const SlabInputs &in, const SlabActions &actions,
    const Strengths &strengths, OverReinforcementNotifier &notifier);

} // namespace quarn
