// Tables indexed by an enumeration: the row of each enumerator stands at the enumerator's place,
// so a row is found by its enumerator without a search.
#pragma once

#include <cstddef>
#include <span>
#include <string_view>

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

// The name the enumerator's control is laid out under.
template <IndexesTable Enumeration> constexpr std::string_view NameOf(Enumeration which)
{
    return RowOf(which).name;
}

} // namespace quarn::controls
