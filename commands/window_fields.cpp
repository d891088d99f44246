/*
 * Finds table rows by exact control name and builds the name a message gives a field.
 */
#include "commands/window_fields.h"

#include <algorithm>

#include "commands/enum_table.h"

namespace quarn::commands {

// The table is indexed by Field.
static_assert(RowsInEnumerationOrder<&FieldRow::field, FieldRow>(kFields));

const FieldRow *FindField(std::string_view name)
{
    const auto row = std::ranges::find(kFields, name, &FieldRow::name);
    return row == kFields.end() ? nullptr : &*row;
}

std::string MessageNameOf(Field field)
{
    const FieldRow &row = RowOf(field);
    // Must come before the lookup below, where -1 would become a huge index.
    if (row.caption == kNoCaption)
        return std::string(row.name);
    // Combo7 gives "板实配钢筋直径(mm)", Combo6 "板实配钢筋间距(mm)".
    std::string name(row.messageBefore);
    name.append(kCaptionTexts[static_cast<std::size_t>(row.caption)]);
    name.append(row.messageAfter);
    return name;
}

} // namespace quarn::commands
