#include "fuzz/design_fields.h"

namespace quarn::fuzz {

FieldTexts FieldTexts::FromInput(std::string_view input)
{
    FieldTexts fields;
    for (std::size_t i = 0; i < kFieldCount; ++i)
        fields.texts_[i] = kStartUpTexts[i];
    if (input.empty())
        return fields;
    for (std::size_t i = 0; i < kFieldCount; ++i) {
        const std::size_t end = input.find('\n');
        fields.texts_[i] = input.substr(0, end);
        if (end == std::string_view::npos)
            break;
        input.remove_prefix(end + 1);
    }
    return fields;
}

} // namespace quarn::fuzz
