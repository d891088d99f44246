/*
 * Restricts what can be typed into a line edit: an event filter on the field swallows key presses
 * with refused characters and strips the text an input method commits.
 */
#include "ui/main_window/input_rules/key_filter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>

namespace quarn::input_rules {
namespace {

bool Takes(FieldKeys keys, QChar c)
{
    const char16_t k = c.unicode();
    if (k >= u'0' && k <= u'9')
        return true;
    if (k == u'.')
        return keys.point;
    if (k == u'\b')
        return keys.backspace;
    return false;
}

} // namespace

bool LetsThrough(FieldKeys keys, const QKeyEvent &press)
{
    // Decided by key code, because Tab and Delete can carry control characters as text, which
    // Takes would refuse.
    switch (press.key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return true;
    case Qt::Key_Backspace:
        return keys.backspace;
    default:
        break;
    }
    // Keys without text, such as the arrows, pass because all_of is true for an empty range; one
    // refused character blocks the whole press.
    const QString text = press.text();
    return std::all_of(text.cbegin(), text.cend(), [keys](QChar c) { return Takes(keys, c); });
}

KeyFilter::KeyFilter(QLineEdit &field, FieldKeys keys)
    : QObject(&field)
    , keys_(keys)
{
    field.installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        return !LetsThrough(keys_, static_cast<const QKeyEvent &>(*event));
    case QEvent::InputMethod: {
        const auto &composition = static_cast<const QInputMethodEvent &>(*event);
        if (composition.commitString().isEmpty())
            return false;
        // Only the committed text is lost: the field still learns that the composition changed,
        // so no stale preedit text stays on show.
        QInputMethodEvent withoutCommit(composition.preeditString(), composition.attributes());
        // This event comes back through the same filter, where its empty commit string lets it
        // pass, so the resend does not recurse further.
        QCoreApplication::sendEvent(watched, &withoutCommit);
        return true;
    }
    default:
        return false;
    }
}

} // namespace quarn::input_rules
