#include "commands/thickness_from_length.h"

#include "engine/thickness_rule.h"
#include "text/number_text.h"

namespace quarn::commands {

void ThicknessFromLength(WindowPort &window)
{
    const Parsed<float> L = ParseSingle(window.text(Field::Textlen));
    if (!L)
        return;
    const Parsed<std::int16_t> t = ThicknessForLength(*L);
    if (!t)
        return;
    window.setText(Field::Texthd, FormatShort(*t));
}

} // namespace quarn::commands
