#include "ui/input_rules/key_filter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include <algorithm>
#include <iterator>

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

// What reaches the field of a text an input method commits: the characters the field takes, each
// judged as if typed alone, in their order. A commit inserts text, and backspace is an editing
// key, not text: a commit never carries it into a field, even one where the key is taken.
QString AcceptedCommit(FieldKeys keys, const QString &commit)
{
    QString accepted;
    std::copy_if(commit.cbegin(), commit.cend(), std::back_inserter(accepted),
        [keys](QChar c) { return c != u'\b' && Takes(keys, c); });
    return accepted;
}

} // namespace

bool LetsThrough(FieldKeys keys, const QKeyEvent &press)
{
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
        const QString accepted = AcceptedCommit(keys_, composition.commitString());
        // An event that commits nothing, or a commit the field takes whole, reaches the field as
        // the input method sent it; so does the filtered event sent below.
        if (accepted == composition.commitString())
            return false;
        // Otherwise the accepted characters go in at the caret as typed ones would, and replace
        // none of the text around it: an input method that would swap a digit of the field for a
        // full-width one must not leave the field a digit short. The composition stays as the
        // input method asked, so that the preedit text shows or clears as without the filter.
        QInputMethodEvent filtered(composition.preeditString(), composition.attributes());
        filtered.setCommitString(accepted);
        QCoreApplication::sendEvent(watched, &filtered);
        return true;
    }
    default:
        return false;
    }
}

} // namespace quarn::input_rules
