// The texts of the main window's fields, reached by the control's name.
#pragma once

#include <QString>

class QWidget;

namespace quarn::input_rules {

// The text of a text box, or the text in the edit field of a list, whether typed or picked.
QString FieldText(const QWidget &window, const char *name);
void SetFieldText(QWidget &window, const char *name, const QString &text);

} // namespace quarn::input_rules
