// Every fixed text and title of the main window's message boxes, each written once.
#pragma once

#include <string_view>

namespace quarn::commands {

struct MessageText
{
    std::string_view text;
    std::string_view title;
};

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

} // namespace quarn::commands
