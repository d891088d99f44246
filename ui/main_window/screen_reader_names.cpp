#include "ui/main_window/screen_reader_names.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "ui/qt_text.h"

namespace quarn::main_window {

void NameFieldsForScreenReaders(const WindowWidgets &widgets)
{
    for (const controls::FieldRow &row : controls::kFields) {
        QWidget *field = widgets.control(row.field);
        const QString name = FromUtf8(controls::SpokenNameOf(row.field));
        field->setAccessibleName(name);
        // A list's edit field is what a screen reader meets when the user types into the list.
        if (auto *list = qobject_cast<QComboBox *>(field); list && list->lineEdit())
            list->lineEdit()->setAccessibleName(name);
    }
    // A caption box takes the focus like any text box. Unnamed, it would be read by its frame's
    // title, or by nothing; it is named by the caption it holds as laid out, whatever is typed
    // into it later.
    for (const controls::CaptionRow &row : controls::kCaptions)
        widgets.control(row.caption)->setAccessibleName(FromUtf8(row.text));
}

} // namespace quarn::main_window
