#include "commands/window_fields.h"

#include <algorithm>

namespace quarn::commands {
namespace {

// The table is indexed by Field: each row must stand at its own enumerator's place.
constexpr bool RowsInEnumerationOrder()
{
    for (std::size_t i = 0; i < kFields.size(); ++i)
        if (static_cast<std::size_t>(kFields[i].field) != i)
            return false;
    return true;
}
static_assert(RowsInEnumerationOrder());

} // namespace

const FieldRow *FindField(std::string_view name)
{
    const auto row = std::ranges::find(kFields, name, &FieldRow::name);
    return row == kFields.end() ? nullptr : &*row;
}

std::string MessageNameOf(Field field)
{
    const FieldRow &row = RowOf(field);
    if (row.caption == kNoCaption)
        return std::string(row.name);
    std::string name(row.messageBefore);
    name.append(kCaptionTexts[static_cast<std::size_t>(row.caption)]);
    name.append(row.messageAfter);
    return name;
}

} // namespace quarn::commands
