#include "commands/grade_check.h"

#include <algorithm>
#include <string>

#include "commands/message_texts.h"
#include "controls/window_fields.h"

namespace quarn::commands {

bool GradeCheck(WindowPort &window, const GradeList &grades)
{
    const std::string text = window.text(grades.list);
    if (std::ranges::find(grades.accepted, text) != grades.accepted.end())
        return true;
    window.setText(grades.list, std::string(controls::FirstTextOf(grades.list)));
    window.showMessage(kGradeRefused.text, kGradeRefused.title, MessageButtons::Ok);
    return false;
}

} // namespace quarn::commands
