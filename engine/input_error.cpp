/*
 * Wraps the caption in Chinese quotes and words the cause: every error except OutOfRange reads as
 * an invalid number.
 */
#include "engine/input_error.h"

#include <string>

namespace quarn {

DesignError InvalidNumber(std::string_view field, ParseError error)
{
    std::string message = "“";
    message.append(field);
    message.append(error == ParseError::OutOfRange ? "”的数值超出范围，请重新输入。"
                                                   : "”中的内容不是有效的数字，请重新输入。");
    return DesignError { message };
}

} // namespace quarn
