/*
 * Parses the length and derives the thickness; both steps must succeed before the field is
 * written.
 */
#include "ui/main_window/input_rules/thickness_from_length.h"

#include <QLineEdit>

#include "engine/thickness_rule.h"
#include "text/number_text.h"

namespace quarn::input_rules {

void ThicknessFromLength(const QLineEdit &length, QLineEdit &thickness)
{
    const Parsed<float> L = NumberText::ParseSingle(length.text().toStdString());
    if (!L)
        return;
    // Qualified, because the plain name would find the function being defined here.
    const Parsed<std::int16_t> t = quarn::ThicknessFromLength(*L);
    if (!t)
        return;
    thickness.setText(QString::fromStdString(NumberText::FormatShort(*t)));
}

} // namespace quarn::input_rules
