#include "engine/provided_reinforcement.h"

#include "engine/stored_value.h"
#include "text/number_text.h"

namespace quarn {
namespace {

// Area of one bar: 0.25 × 3.14 × d², with π taken as 3.14 (a 12 mm bar counts 113.04 mm²).
constexpr double kQuarter = 0.25;
constexpr double kPi = 3.14;
// Bars of the beam lie 10 mm below the cover.
constexpr double kBeamBarOffset = 10;

} // namespace

DesignResult<float> ProvidedSlabArea(float d, float s)
{
    if (s == 0)
        return DesignError { "实配钢筋的间距为零，请检查钢筋间距。" };
    // Bars per metre, 1000 / s, are not rounded to a whole number.
    const float Asp = static_cast<float>(1000 / double(s) * kQuarter * kPi * d * d);
    if (auto error = CheckStored(Asp, "实配钢筋面积"))
        return *error;
    return Asp;
}

DesignResult<double> ProvidedSlabRatio(float Asp, double h, std::string_view thicknessName)
{
    if (h == 0)
        return DesignError { "无法计算实际配筋率：“" + std::string(thicknessName)
            + "”为零，请检查板厚。" };
    // The full thickness of the 1000 mm strip: Asp × 100 / (1000 × h).
    const double asPerTen = double(Asp) / 10;
    const double rhoP = asPerTen / h;
    if (auto error = CheckStored(RoundHalfEven(rhoP, 2), "实际配筋率"))
        return *error;
    return rhoP;
}

DesignResult<float> ProvidedBeamArea(std::int16_t n, float d)
{
    const float Asp = static_cast<float>(double(n) * kQuarter * kPi * d * d);
    if (auto error = CheckStored(Asp, "实配钢筋面积"))
        return *error;
    return Asp;
}

DesignResult<float> ProvidedBeamRatio(float displayedArea, float H, float cb, float B)
{
    const float h0 = static_cast<float>(double(H) - cb - kBeamBarOffset);
    if (B == 0)
        return DesignError { "雨篷梁宽为零，无法计算实际配筋率。请检查梁宽。" };
    if (h0 == 0)
        return DesignError {
            "梁的有效高度h-保护层厚度-10为零，无法计算实际配筋率。请检查梁高和保护层厚度。"
        };
    const float rhoP = static_cast<float>(double(displayedArea) * 100 / B / h0);
    if (auto error = CheckStored(rhoP, "实际配筋率"))
        return *error;
    return rhoP;
}

} // namespace quarn
