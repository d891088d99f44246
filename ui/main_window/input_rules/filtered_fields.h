// The six slab input fields whose typed characters are filtered, and what each takes.
#pragma once

#include <string_view>

#include "ui/main_window/input_rules/key_filter.h"

namespace quarn::input_rules {

struct FilteredField
{
    std::string_view field;
    FieldKeys keys;
};

// The point belongs to the fields in kN and m, not to the two in mm. Backspace is refused in the
// length and the thickness, which can still be shortened with Delete and the arrow keys.
inline constexpr FilteredField kFilteredFields[] = {
    { "Texthengz", { .point = true, .backspace = true } },
    { "Texthuoz", { .point = true, .backspace = true } },
    { "Textjz", { .point = true, .backspace = true } },
    { "Textlen", { .point = true, .backspace = false } },
    { "Textbhc", { .point = false, .backspace = true } },
    { "Texthd", { .point = false, .backspace = false } },
};

} // namespace quarn::input_rules
