// The window's input fields as the design fuzzer fills them from one byte string.
#pragma once

#include <array>
#include <string_view>

#include "commands/memory_window.h"
#include "controls/window_fields.h"

namespace quarn::fuzz {

// The fields an input fills, one a line, in this order: the slab, the grade lists, the beam and
// the four bar-set lists. The seed corpus is written in it.
inline constexpr std::array kInputFields { controls::Field::Texthengz, controls::Field::Texthuoz,
    controls::Field::Textlen, controls::Field::Texthd, controls::Field::Textbhc,
    controls::Field::Textjz, controls::Field::Combo1, controls::Field::Combo2,
    controls::Field::Combo3, controls::Field::Combo4, controls::Field::Text2,
    controls::Field::Text4, controls::Field::Text8, controls::Field::Combo7,
    controls::Field::Combo6, controls::Field::Combo8, controls::Field::Combo5 };

// One field per line, in the order of kInputFields: n line breaks give n + 1 fields, so a
// trailing line break leaves the next field empty. A line edit holds no line break, so the
// newline is a safe separator; every other byte belongs to the field. Fields after the last line
// keep their start-up texts, so that a short input changes the first fields only; lines beyond
// the last field are ignored.
void EnterInput(std::string_view input, commands::MemoryWindow &window);

} // namespace quarn::fuzz
