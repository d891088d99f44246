// Design strengths of the concrete and steel grades, in N/mm².
#pragma once

#include <array>
#include <optional>
#include <string_view>

namespace quarn {

struct ConcreteGrade
{
    std::string_view name;
    float fc; // design compressive strength
    float ft; // design tensile strength
};

struct SteelGrade
{
    std::string_view name;
    float fy; // design tensile strength
};

inline constexpr std::array<ConcreteGrade, 4> kConcreteGrades { {
    { "C20", 9.6f, 1.1f },
    { "C25", 11.9f, 1.27f },
    { "C30", 14.3f, 1.43f },
    { "C35", 16.7f, 1.57f },
} };

inline constexpr std::array<SteelGrade, 3> kSteelGrades { {
    { "HPB235", 210.0f },
    { "HRB335", 300.0f },
    { "HRB400", 360.0f },
} };

// Exact match, letter case included: "c20" finds no row.
std::optional<ConcreteGrade> FindConcreteGrade(std::string_view name);
std::optional<SteelGrade> FindSteelGrade(std::string_view name);

} // namespace quarn
