// The six slab input fields whose typed characters are filtered, and what each takes.
#pragma once

#include "controls/window_fields.h"
#include "ui/input_rules/key_filter.h"

namespace quarn::input_rules {

struct FilteredField
{
    controls::Field field;
    FieldKeys keys;
};

// The point belongs to the fields in kN and m, not to the two in mm. Backspace is refused in the
// length and the thickness, which can still be shortened with Delete and the arrow keys.
inline constexpr FilteredField kFilteredFields[] = {
    { controls::Field::Texthengz, { .point = true, .backspace = true } },
    { controls::Field::Texthuoz, { .point = true, .backspace = true } },
    { controls::Field::Textjz, { .point = true, .backspace = true } },
    { controls::Field::Textlen, { .point = true, .backspace = false } },
    { controls::Field::Textbhc, { .point = false, .backspace = true } },
    { controls::Field::Texthd, { .point = false, .backspace = false } },
};

} // namespace quarn::input_rules
