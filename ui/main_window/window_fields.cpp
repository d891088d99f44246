/*
 * Finds a field's widget by object name among the window's descendants on each call, then handles
 * it by its type.
 */
#include "ui/main_window/window_fields.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

namespace quarn::main_window {

QString FieldText(const QWidget &window, const char *name)
{
    QWidget *field = window.findChild<QWidget *>(QLatin1StringView(name));
    // Where assertions are compiled out, an unknown name gives null, fails both casts and reads as
    // empty.
    Q_ASSERT_X(field, "FieldText", name);
    if (auto *box = qobject_cast<QLineEdit *>(field))
        return box->text();
    if (auto *list = qobject_cast<QComboBox *>(field))
        return list->currentText();
    return {};
}

void SetFieldText(QWidget &window, const char *name, const QString &text)
{
    QWidget *field = window.findChild<QWidget *>(QLatin1StringView(name));
    Q_ASSERT_X(field, "SetFieldText", name);
    if (auto *box = qobject_cast<QLineEdit *>(field)) {
        box->setText(text);
        // setText leaves the caret at the end, which would scroll a long text to its tail.
        box->setCursorPosition(0);
    } else if (auto *list = qobject_cast<QComboBox *>(field))
        list->setEditText(text);
}

} // namespace quarn::main_window
