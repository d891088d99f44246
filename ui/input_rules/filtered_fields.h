// The six slab input fields whose typed characters are filtered, and what each takes.
#pragma once

#include "commands/window_fields.h"
#include "ui/input_rules/key_filter.h"

namespace quarn::input_rules {

struct FilteredField
{
    commands::Field field;
    FieldKeys keys;
};

// The point belongs to the fields in kN and m, not to the two in mm. Backspace is refused in the
// length and the thickness, which can still be shortened with Delete and the arrow keys.
inline constexpr FilteredField kFilteredFields[] = {
    { commands::Field::Texthengz, { .point = true, .backspace = true } },
    { commands::Field::Texthuoz, { .point = true, .backspace = true } },
    { commands::Field::Textjz, { .point = true, .backspace = true } },
    { commands::Field::Textlen, { .point = true, .backspace = false } },
    { commands::Field::Textbhc, { .point = false, .backspace = true } },
    { commands::Field::Texthd, { .point = false, .backspace = false } },
};

} // namespace quarn::input_rules
