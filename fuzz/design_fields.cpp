/*
 * Walks the input's lines and the window's fields in step until either runs out.
 */
#include "fuzz/design_fields.h"

namespace quarn::fuzz {

void EnterInput(std::string_view input, commands::MemoryWindow &window)
{
    // Without this return, an empty input would blank the first field's start-up text.
    if (input.empty())
        return;
    for (const controls::Field field : kInputFields) {
        const std::size_t end = input.find('\n');
        window.enter(field, input.substr(0, end));
        if (end == std::string_view::npos)
            break;
        input.remove_prefix(end + 1);
    }
}

} // namespace quarn::fuzz
