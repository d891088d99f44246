// Every fixed text and title of the main window's message boxes, each written once.
#pragma once

#include <string_view>

namespace quarn::commands {

struct MessageText
{
    std::string_view text;
    std::string_view title;
};

// A section over-reinforced: the design goes on with no steel area once the engineer has read it.
inline constexpr MessageText kOverReinforced { "超筋，请修改梁板截面！", "超筋信息" };
// Calculate while the last results are still shown.
inline constexpr MessageText kClearFirst { "请先清空结果！", "错误" };
// A grade list left with a name it does not take; the ASCII "!" is as the engineer knows it.
inline constexpr MessageText kGradeRefused { "请正确输入!", "输入错误" };
// Exit asks first; the ASCII "?" likewise.
inline constexpr MessageText kConfirmExit { "确认要退出吗?", "确认" };
// The title of the Author box; its text is the author's contact line.
inline constexpr std::string_view kAuthorTitle = "作者";

// The titles of the boxes that stop a command: a field that holds no number is an input error
// (as a refused grade is), a zero divisor or an overflow an error of the calculation.
inline constexpr std::string_view kInputErrorTitle = kGradeRefused.title;
inline constexpr std::string_view kDesignErrorTitle = "计算错误";

// The input error box of a field that holds no number: the field's name between the quotes, then
// why its text is refused.
struct FieldNamedText
{
    std::string_view beforeName;
    std::string_view afterName;
};
inline constexpr FieldNamedText kNotANumber { "“", "”中的内容不是有效的数字，请重新输入。" };
inline constexpr FieldNamedText kOutOfRange { "“", "”的数值超出范围，请重新输入。" };

} // namespace quarn::commands
