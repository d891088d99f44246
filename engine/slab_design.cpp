#include "engine/slab_design.h"

#include <cmath>

#include "engine/grades.h"
#include "engine/section_reinforcement.h"
#include "engine/stored_value.h"

namespace quarn {
namespace {

// The load factors of the two combinations, on the characteristic loads (kN/m²): 1.2 dead +
// 1.4 live, and 1.35 dead + 0.7 × 1.4 live.
constexpr double kDeadFactorFirst = 1.2;
constexpr double kLiveFactorFirst = 1.4;
constexpr double kDeadFactorSecond = 1.35;
// 0.7 × 1.4 as the double product (0.97999999999999987), not the double nearest 0.98.
constexpr double kLiveFactorSecond = 0.7 * 1.4;
// q l² / 2 of the cantilever under its line load.
constexpr double kMomentFactor = 0.5;
// The slab is designed as a strip one metre wide.
constexpr float kStripWidth = 1000.0f; // mm
// Floor of the minimum ratio.
constexpr float kRhoFloor = 0.2f; // %
// Depth from the top of the cover to the bars' centre line for the actual ratio.
constexpr double kRatioBarOffset = 5; // mm

} // namespace

float(max)(float a, float b)
{
    return a >= b ? a : b;
}

DesignResult<SlabActions> ComputeSlabActions(const SlabInputs &in)
{
    SlabActions out;
    out.q1 = static_cast<float>(double(in.g) * kDeadFactorFirst + double(in.q) * kLiveFactorFirst);
    out.q2
        = static_cast<float>(double(in.q) * kLiveFactorSecond + double(in.g) * kDeadFactorSecond);
    out.qd = (max)(out.q1, out.q2);
    out.M = static_cast<float>(
        std::pow(double(in.L), 2) * (double(out.qd) * kMomentFactor) + double(in.P) * in.L);
    out.V = static_cast<float>(double(out.qd) * in.L + in.P);
    if (auto error = CheckStored({ { out.q1, "组合一q1" }, { out.q2, "组合二q2" },
            { out.M, "弯矩M" }, { out.V, "剪力V" } }))
        return *error;
    return out;
}

DesignResult<Strengths> LookUpStrengths(
    const std::string &concreteGrade, const std::string &steelGrade)
{
    const auto steel = FindSteelGrade(steelGrade);
    if (!steel)
        return DesignError { "钢筋等级“" + steelGrade
            + "”没有强度设计值，无法计算配筋。请从列表中选择钢筋等级。" };
    const auto concrete = FindConcreteGrade(concreteGrade);
    if (!concrete)
        return DesignError { "混凝土强度等级“" + concreteGrade
            + "”没有强度设计值，无法计算配筋。请从列表中选择混凝土强度等级。" };
    return Strengths { concrete->fc, concrete->ft, steel->fy };
}

DesignResult<SlabSteel> ComputeSlabSteel(const SlabInputs &in, const SlabActions &actions,
    const Strengths &strengths, OverReinforcementNotifier &notifier)
{
    SlabSteel out;
    const auto As = ass1(actions.M, strengths.fc, strengths.fy, kStripWidth, in.h, in.c, notifier);
    if (!As)
        return DesignError { "雨篷板：" + As.error().message };
    out.As = *As;

    // 0.45 ft/fy expressed in per cent; the floor wins a tie.
    out.rhoMin = static_cast<float>(double(strengths.ft) * 45 / strengths.fy);
    out.rhoMinNote = kRhoMinNoteRatio;
    if (kRhoFloor >= out.rhoMin) {
        out.rhoMin = kRhoFloor;
        out.rhoMinNote = kRhoMinNoteFloor;
    }

    // The actual ratio takes its effective depth 5 mm below the cover, not the 15 mm of ass1.
    const double section = (double(in.h) - in.c - kRatioBarOffset) * kStripWidth;
    if (section == 0)
        return DesignError {
            "雨篷板：h-保护层厚度-5为零，无法计算实际配筋率。请检查板厚和保护层厚度。"
        };
    out.rho = static_cast<float>(double(out.As) * 100 / section);
    if (auto error = CheckStored(out.rho, "实际配筋率"))
        return *error;
    return out;
}

} // namespace quarn
