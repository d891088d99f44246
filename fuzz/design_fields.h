// The window's input fields as the design fuzzer fills them from one byte string.
#pragma once

#include <array>
#include <string_view>

#include "commands/memory_window.h"
#include "commands/window_fields.h"

namespace quarn::fuzz {

// The fields an input fills, one a line, in this order: the slab, the grade lists, the beam and
// the four bar-set lists. The seed corpus is written in it.
inline constexpr std::array kInputFields { commands::Field::Texthengz, commands::Field::Texthuoz,
    commands::Field::Textlen, commands::Field::Texthd, commands::Field::Textbhc,
    commands::Field::Textjz, commands::Field::Combo1, commands::Field::Combo2,
    commands::Field::Combo3, commands::Field::Combo4, commands::Field::Text2,
    commands::Field::Text4, commands::Field::Text8, commands::Field::Combo7,
    commands::Field::Combo6, commands::Field::Combo8, commands::Field::Combo5 };

// One field per line, in the order of kInputFields: n line breaks give n + 1 fields, so a
// trailing line break leaves the next field empty. A line edit holds no line break, so the
// newline is a safe separator; every other byte belongs to the field. Fields after the last line
// keep their start-up texts, so that a short input changes the first fields only; lines beyond
// the last field are ignored.
void EnterInput(std::string_view input, commands::MemoryWindow &window);

} // namespace quarn::fuzz
