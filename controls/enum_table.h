// Tables indexed by an enumeration: the row of each enumerator stands at the enumerator's place,
// so a row is found by its enumerator without a search; and the name of each enumerator as the
// code spells it, which is the name its control is laid out under.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <string_view>
#include <utility>

namespace quarn::controls {

// Whether every row's enumerator, read through Member, is its own place in rows; a table checks
// it with a static_assert where it is written.
template <auto Member, class Row> constexpr bool RowsInEnumerationOrder(std::span<const Row> rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<std::size_t>(rows[i].*Member) != i)
            return false;
    return true;
}

// The table an enumeration indexes, named where the table is written:
//     template <> struct TableOf<Field> { static constexpr const auto &kRows = kFields; };
template <class Enumeration> struct TableOf;

template <class Enumeration>
concept IndexesTable = requires
{
    TableOf<Enumeration>::kRows;
};

// The row of an enumerator, in a table that passes RowsInEnumerationOrder.
template <IndexesTable Enumeration> constexpr const auto &RowOf(Enumeration which)
{
    return TableOf<Enumeration>::kRows[static_cast<std::size_t>(which)];
}

// The enumerator Value as the code spells it ("Texthengz" for Field::Texthengz), so that a
// control's name is written once, as its enumerator. It is read from the compiler's own name of
// this function, which spells Value out after "Value = " and before a ";" (g++) or the closing
// "]" (clang): "... [with auto Value = quarn::controls::Field::Texthengz; ...]".
template <auto Value> constexpr std::string_view EnumeratorName()
{
    const std::string_view function = __PRETTY_FUNCTION__;
    const std::string_view mark = "Value = ";
    const std::size_t start = function.find(mark) + mark.size();
    const std::string_view qualified
        = function.substr(start, function.find_first_of(";]", start) - start);
    return qualified.substr(qualified.rfind("::") + 2);
}

enum class NameCheck { Spelled };
static_assert(EnumeratorName<NameCheck::Spelled>() == "Spelled",
    "this compiler spells the name of a function template in another way");

// The name of Value in an array of its own, ended by a zero as a string literal is, so that the
// program keeps only the name, not the compiler's whole name of the function.
template <auto Value> struct SpelledName
{
    static constexpr std::string_view kName = EnumeratorName<Value>();
    static constexpr std::array<char, kName.size() + 1> kCharacters = [] {
        std::array<char, kName.size() + 1> characters {};
        std::ranges::copy(kName, characters.begin());
        return characters;
    }();
};

template <class Enumeration, std::size_t... Index>
constexpr std::array<std::string_view, sizeof...(Index)> EnumeratorNames(
    std::index_sequence<Index...>)
{
    return { std::string_view(SpelledName<static_cast<Enumeration>(Index)>::kCharacters.data(),
        SpelledName<static_cast<Enumeration>(Index)>::kName.size())... };
}

// The names of an enumeration's enumerators, one for each row of its table, in their order; each
// is followed by a zero, as a string literal is.
template <IndexesTable Enumeration>
inline constexpr auto kNames = EnumeratorNames<Enumeration>(
    std::make_index_sequence<std::size(TableOf<Enumeration>::kRows)>());

// The name the enumerator's control is laid out under.
template <IndexesTable Enumeration> constexpr std::string_view NameOf(Enumeration which)
{
    return kNames<Enumeration>[static_cast<std::size_t>(which)];
}

} // namespace quarn::controls
