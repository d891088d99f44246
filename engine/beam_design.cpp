#include "engine/beam_design.h"

#include "engine/section_reinforcement.h"
#include "engine/stored_value.h"

namespace quarn {
namespace {

constexpr double kConcreteUnitWeight = 25; // kN/m³
constexpr double kLoadFactor = 1.2; // on the self-weight and the load from above
constexpr double kMomentFactor = 0.125; // q l² / 8 of a simply supported span

} // namespace

float MillimetresToMetres(float mm)
{
    return static_cast<float>(double(mm) / 1000);
}

float MetresToMillimetres(float m)
{
    return static_cast<float>(double(m) * 1000);
}

DesignResult<BeamActions> ComputeBeamActions(const BeamInputs &in)
{
    BeamActions out;
    out.gb = static_cast<float>(double(in.hb) * in.b * kConcreteUnitWeight);
    // The slab's shear is already a design load and enters unfactored.
    out.qb = static_cast<float>(double(in.Pa) * kLoadFactor + in.vl + double(out.gb) * kLoadFactor);
    out.Mb = static_cast<float>(kMomentFactor * out.qb * in.L0 * in.L0);
    if (auto error
        = CheckStored({ { out.gb, "梁自重" }, { out.qb, "梁上均布荷载" }, { out.Mb, "跨中弯矩" } }))
        return *error;
    return out;
}

DesignResult<float> ComputeBeamSteel(
    const BeamInputs &in, const BeamActions &actions, OverReinforcementNotifier &notifier)
{
    const float widthMm = MetresToMillimetres(in.b);
    const float heightMm = MetresToMillimetres(in.hb);
    const auto Asb = ass1(actions.Mb, in.fca, kBeamSteelFy, widthMm, heightMm, in.cb, notifier);
    if (!Asb)
        return DesignError { "雨篷梁：" + Asb.error().message };
    return *Asb;
}

} // namespace quarn
