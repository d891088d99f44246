#include "ui/input_rules/key_filter.h"

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScopedValueRollback>

#include <algorithm>
#include <utility>

namespace quarn::input_rules {
namespace {

// The characters a Chinese input method types for the number keys and the point key, and the
// ASCII character the first of each run stands for; the rest of a run follow in order.
struct StandIn
{
    char16_t first;
    char16_t last;
    char16_t ascii;
};
constexpr StandIn kStandIns[] = {
    { u'０', u'９', u'0' }, // the digits in full-width mode
    { u'．', u'．', u'.' }, // the point in full-width mode
    { u'。', u'。', u'.' }, // the point with Chinese punctuation
};

QChar AsciiOf(QChar c)
{
    const char16_t k = c.unicode();
    const auto *run = std::find_if(std::begin(kStandIns), std::end(kStandIns),
        [k](const StandIn &s) { return k >= s.first && k <= s.last; });
    return run == std::end(kStandIns) ? c : QChar(char16_t(run->ascii + (k - run->first)));
}

QString AsciiOf(QString text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](QChar c) { return AsciiOf(c); });
    return text;
}

// Judges an ASCII character.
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
    for (const QChar c : AsciiOf(commit)) {
        if (c != u'\b' && Takes(keys, c))
            accepted += c;
    }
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
    const QString text = AsciiOf(press.text());
    return std::all_of(text.cbegin(), text.cend(), [keys](QChar c) { return Takes(keys, c); });
}

KeyFilter::KeyFilter(QLineEdit &field, FieldKeys keys)
    : QObject(&field)
    , field_(field)
    , keys_(keys)
{
    field.installEventFilter(this);
}

bool KeyFilter::eventFilter(QObject * /*watched*/, QEvent *event)
{
    if (event == forwarded_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress:
        return keyPressed(static_cast<const QKeyEvent &>(*event));
    case QEvent::InputMethod:
        composed(static_cast<const QInputMethodEvent &>(*event));
        return true;
    case QEvent::FocusOut:
        // A composition the focus change ended without a commit is over.
        composing_ = false;
        beforeComposition_.reset();
        return false;
    default:
        return false;
    }
}

bool KeyFilter::keyPressed(const QKeyEvent &press)
{
    if (!LetsThrough(keys_, press))
        return true;
    const QString ascii = AsciiOf(press.text());
    if (ascii == press.text())
        return false;
    // A full-width digit or point goes in as the ASCII key that types it.
    QKeyEvent typed(QEvent::KeyPress, ascii.size() == 1 ? ascii.at(0).unicode() : press.key(),
        press.modifiers(), ascii, press.isAutoRepeat(), quint16(press.count()));
    forward(typed);
    return true;
}

void KeyFilter::composed(const QInputMethodEvent &composition)
{
    // The line edit removes a selection as soon as a composition starts to show: what it held is
    // noted first, for a composition that then adds nothing.
    const bool shows = !composition.preeditString().isEmpty();
    if (shows && !composing_ && field_.hasSelectedText())
        beforeComposition_ = Editing { field_.text(), field_.cursorPosition(),
            field_.selectionStart(), int(field_.selectedText().size()) };
    composing_ = shows;

    // A commit the field takes whole replaces what the input method asks it to replace.
    // Otherwise the accepted characters go in at the caret as typed ones would, and replace none
    // of the text around it: an input method that would swap a digit of the field for a Chinese
    // character must not leave the field a digit short. The composition stays as the input method
    // asked, so that the preedit text shows or clears as without the filter.
    const QString accepted = AcceptedCommit(keys_, composition.commitString());
    QInputMethodEvent filtered(composition.preeditString(), composition.attributes());
    if (accepted.size() == composition.commitString().size())
        filtered.setCommitString(
            accepted, composition.replacementStart(), composition.replacementLength());
    else
        filtered.setCommitString(accepted);
    forward(filtered);

    if (composing_ || !beforeComposition_)
        return;
    const Editing before = *std::exchange(beforeComposition_, std::nullopt);
    // Refused, empty or cancelled: the selection comes back, unless the input method itself
    // changed more of the text than the selection it took away.
    const QString withoutSelection
        = QString(before.text).remove(before.selectionStart, before.selectionLength);
    if (!accepted.isEmpty() || field_.text() != withoutSelection)
        return;
    field_.setText(before.text);
    if (before.caret == before.selectionStart)
        field_.setSelection(
            before.selectionStart + before.selectionLength, -before.selectionLength);
    else
        field_.setSelection(before.selectionStart, before.selectionLength);
}

void KeyFilter::forward(QEvent &event)
{
    const QScopedValueRollback<const QEvent *> own(forwarded_, &event);
    QCoreApplication::sendEvent(&field_, &event);
}

} // namespace quarn::input_rules
