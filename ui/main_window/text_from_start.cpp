#include "ui/main_window/text_from_start.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QTimer>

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

// Tab and a shortcut select the whole text and a click places the caret, so only a focus handed
// back otherwise (by a control that refused to let it go, say) finds the caret where it was.
bool KeepsItsCaret(Qt::FocusReason reason)
{
    return reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason
        && reason != Qt::ShortcutFocusReason && reason != Qt::MouseFocusReason;
}

// Only into the text it left, and only while nothing has moved the caret since: a command may have
// written another text, or the same text anew, and the user may have typed. The caret goes back
// once the focus has settled: a screen reader that hears the caret move before the focus arrives
// takes the move for the arrival and reads the text alone, without the box's caption and kind.
void RestoreCaret(QLineEdit &box, Qt::FocusReason reason)
{
    const QVariant caret = box.property(kCaretProperty);
    const QString text = box.property(kTextProperty).toString();
    box.setProperty(kCaretProperty, {});
    box.setProperty(kTextProperty, {});
    if (!caret.isValid() || !KeepsItsCaret(reason))
        return;
    QTimer::singleShot(0, &box, [&box, caret = caret.toInt(), text] {
        if (box.hasFocus() && box.text() == text && box.cursorPosition() == 0
            && !box.hasSelectedText())
            box.setCursorPosition(caret);
    });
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
    // Before the box handles the event: leaving deselects the text anyway.
    const QEvent::Type type = event->type();
    if (type == QEvent::FocusOut || type == QEvent::FocusIn) {
        const auto reason = static_cast<QFocusEvent *>(event)->reason();
        QLineEdit *box = EditFieldOf(watched);
        if (box && type == QEvent::FocusIn)
            RestoreCaret(*box, reason);
        else if (box && !FocusStaysInWindow(reason))
            ShowFromStart(*box);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace quarn::main_window
