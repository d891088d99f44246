/*
 * Turns the moment into a dimensionless coefficient, then into the relative compression depth xi,
 * and from that the steel area by force balance. Inputs that would spoil a division are refused
 * first.
 */
#include "engine/section_reinforcement.h"

#include <cmath>

#include "engine/stored_value.h"

namespace quarn {
namespace {

// Limit of the moment coefficient: the 32-bit float nearest 0.396 (0.395999998…).
constexpr float kAlphaSLimit = 0.396f;
// Depth from the top of the cover to the bar centre line.
constexpr double kBarOffset = 15;
// kN·m to N·mm.
constexpr double kMomentUnit = 1000000;

} // namespace

DesignResult<float> ass1(
    float m, float fc, float fy, float b, float h, float bh, OverReinforcementNotifier &notifier)
{
    const float h0 = static_cast<float>(double(h) - bh - kBarOffset);
    // Tested before h0 is squared, which would hide a negative depth; the negated form also
    // refuses NaN.
    if (!(h0 > 0))
        return DesignError { "有效高度h0=h-保护层厚度-15不大于零，请检查截面高度和保护层厚度。" };
    if (fc == 0)
        return DesignError { "混凝土强度设计值fc为零，请检查混凝土强度等级。" };
    if (fy == 0)
        return DesignError { "钢筋强度设计值fy为零，请检查钢筋等级。" };
    if (b == 0)
        return DesignError { "截面宽度b为零，请检查截面宽度。" };

    const double sectionCapacity = double(fc) * b * h0 * h0;
    if (sectionCapacity == 0 || !std::isfinite(sectionCapacity))
        return DesignError { "截面尺寸超出可计算的范围，请检查截面宽度、高度和保护层厚度。" };
    const float alphaS = static_cast<float>(double(m) * kMomentUnit / sectionCapacity);
    if (auto error = CheckStored(alphaS, "αs"))
        return *error;

    if (!(kAlphaSLimit >= alphaS)) {
        notifier.notifyOverReinforced();
        return 0.0f;
    }
    // The limit above keeps the root's argument at about 0.208 or more. With m 10, fc 9.6, fy 210,
    // b 1000 and h0 115, alphaS is 0.0788, xi 0.0821 and As about 432 mm².
    const float xi = static_cast<float>(1 - std::sqrt(1 - 2 * double(alphaS)));
    const float As = static_cast<float>(double(xi) * fc * b * h0 / fy);
    if (auto error = CheckStored(As, "As"))
        return *error;
    return As;
}

} // namespace quarn
