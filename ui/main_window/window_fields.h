// The texts of the main window's fields, reached by the control's name.
#pragma once

#include <QString>

class QWidget;

namespace quarn::main_window {

// The text of a text box, or the text in the edit field of a list, whether typed or picked.
QString FieldText(const QWidget &window, const char *name);
// A text box shows a text wider than itself from its beginning, so a result's leading digits
// are always in view.
void SetFieldText(QWidget &window, const char *name, const QString &text);

} // namespace quarn::main_window
