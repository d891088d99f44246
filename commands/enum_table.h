// Tables indexed by an enumeration: the row of each enumerator stands at the enumerator's place,
// so a row is found by its enumerator without a search.
#pragma once

#include <cstddef>
#include <span>

namespace quarn::commands {

// Whether every row's enumerator, read through member, is its own place in rows; a table checks
// it with a static_assert where it is written.
template <auto member, class Row> constexpr bool RowsInEnumerationOrder(std::span<const Row> rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (static_cast<std::size_t>(rows[i].*member) != i)
            return false;
    return true;
}

// The row of an enumerator in a table that passes RowsInEnumerationOrder.
template <class Row, class Enumeration>
constexpr const Row &RowAt(std::span<const Row> rows, Enumeration which)
{
    return rows[static_cast<std::size_t>(which)];
}

} // namespace quarn::commands
