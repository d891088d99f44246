#include "ui/main_window/text_from_start.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>

namespace quarn::main_window {
namespace {

// Where the caret stood when the focus left, and the text it stood in.
constexpr char kCaretProperty[] = "caretBeforeFocusLeft";
constexpr char kTextProperty[] = "textBeforeFocusLeft";

// A list takes the focus itself and hands its focus events straight to its edit field.
QLineEdit *EditFieldOf(QObject *watched)
{
    if (auto *list = qobject_cast<QComboBox *>(watched))
        return list->lineEdit();
    return qobject_cast<QLineEdit *>(watched);
}

bool FocusStaysInWindow(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}

void ShowFromStart(QLineEdit &box)
{
    box.setProperty(kCaretProperty, box.cursorPosition());
    box.setProperty(kTextProperty, box.text());
    box.setCursorPosition(0);
}

// Only into the text it left: a command may have written another since.
void RestoreCaret(QLineEdit &box)
{
    const QVariant caret = box.property(kCaretProperty);
    if (caret.isValid() && box.property(kTextProperty).toString() == box.text())
        box.setCursorPosition(caret.toInt());
    box.setProperty(kCaretProperty, {});
    box.setProperty(kTextProperty, {});
}

} // namespace

TextFromStart::TextFromStart(QWidget &client)
    : QObject(&client)
{
    for (QLineEdit *box : client.findChildren<QLineEdit *>())
        if (!qobject_cast<QComboBox *>(box->parentWidget()))
            box->installEventFilter(this);
    for (QComboBox *list : client.findChildren<QComboBox *>())
        list->installEventFilter(this);
}

bool TextFromStart::eventFilter(QObject *watched, QEvent *event)
{
    // Before the box handles the event: leaving deselects the text anyway, and on coming back by
    // Tab the box selects all of it from the caret it finds.
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusOut || type == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        QLineEdit *box = EditFieldOf(watched);
        if (box && type == QEvent::FocusIn)
            RestoreCaret(*box);
        else if (box && !FocusStaysInWindow(reason))
            ShowFromStart(*box);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quarn::main_window
