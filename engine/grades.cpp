/*
 * Looks a grade up by name with one linear search shared by both tables; an unknown name gives
 * nullopt, which callers must test before using a strength.
 */
#include "engine/grades.h"

#include <algorithm>

namespace quarn {
namespace {

template <typename Grade, std::size_t N>
std::optional<Grade> FindByName(const std::array<Grade, N> &table, std::string_view name)
{
    const auto row = std::find_if(
        table.begin(), table.end(), [name](const Grade &grade) { return grade.name == name; });
    if (row == table.end())
        return std::nullopt;
    // Copies the row out, so changing the result leaves the table untouched.
    return *row;
}

} // namespace

std::optional<ConcreteGrade> FindConcreteGrade(std::string_view name)
{
    return FindByName(kConcreteGrades, name);
}

std::optional<SteelGrade> FindSteelGrade(std::string_view name)
{
    return FindByName(kSteelGrades, name);
}

} // namespace quarn
