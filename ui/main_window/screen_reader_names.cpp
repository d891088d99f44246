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
}

} // namespace quarn::main_window
