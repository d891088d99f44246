/*
 * Accepts a list's text only when it equals one of the grades exactly; otherwise it resets the
 * text, shows a refusal and returns false.
 */
#include "ui/main_window/input_rules/grade_check.h"

#include <QComboBox>

#include <algorithm>
#include <string>

#include "ui/message_service.h"

namespace quarn::input_rules {
namespace {

QString FromUtf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

} // namespace

bool GradeCheck(QComboBox &list, const GradeList &grades, MessageService &messages)
{
    const std::string text = list.currentText().toStdString();
    if (std::ranges::find(grades.accepted, text) != grades.accepted.end())
        return true;
    // Reset first, so the refused text is already gone when the message appears.
    list.setEditText(FromUtf8(grades.reset));
    messages.show(list.window(), FromUtf8(kGradeRefusalText), FromUtf8(kGradeRefusalTitle),
        MessageButtons::Ok);
    return false;
}

} // namespace quarn::input_rules
