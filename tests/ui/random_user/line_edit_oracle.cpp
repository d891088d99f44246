/*
 * Predicts which texts a QLineEdit may show after one stroke or paste. EditState::of() copies the
 * box; afterKey() or afterPaste() turns that copy and the clipboard into an Expectation, and
 * admits() later holds the text actually shown against it. The copy has to be taken before the
 * event is sent, because text, caret and selection all enter the result. Undo, redo and word
 * deletion give a rule that several texts can meet; the other outcomes are one exact text.
 */
#include "line_edit_oracle.h"

#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include <algorithm>

#include "strokes.h"
#include "window_model.h"

namespace quarn::random_user {
namespace {

// Keys that move the caret or select and leave the text alone.
constexpr QKeySequence::StandardKey kMovingKeys[] = {
    QKeySequence::SelectAll,
    QKeySequence::Copy,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToStartOfBlock,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToEndOfBlock,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::MoveToNextChar,
    QKeySequence::SelectNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
};

// A key that types its text: not with Ctrl alone, and starting with a printable character.
bool typesItsText(const QKeyEvent &press)
{
    const QString text = press.text();
    if (text.isEmpty())
        return false;
    // Compared for equality, so Ctrl together with Alt, which AltGr can produce, still types its
    // text.
    const auto modifiers = press.modifiers();
    if (modifiers == Qt::ControlModifier || modifiers == (Qt::ShiftModifier | Qt::ControlModifier))
        return false;
    const QChar c = text.front();
    return c.isPrint() || c.category() == QChar::Other_PrivateUse
        || (c.isHighSurrogate() && text.size() > 1 && text.at(1).isLowSurrogate());
}

bool matches(const QKeyEvent &press, QKeySequence::StandardKey key)
{
    return press.matches(key);
}

QString withoutPrevious(const EditState &s)
{
    if (s.hasSelection())
        return s.replacingSelection({});
    if (s.cursor == 0)
        return s.text;
    // A surrogate pair goes as one character: with "a" and such a pair before a caret at 3, from
    // steps from 2 to 1 and "a" is left.
    int from = s.cursor - 1;
    if (from > 0 && s.text.at(from).isLowSurrogate() && s.text.at(from - 1).isHighSurrogate())
        --from;
    return s.text.left(from) + s.text.mid(s.cursor);
}

QString withoutNext(const EditState &s)
{
    if (s.hasSelection())
        return s.replacingSelection({});
    if (s.cursor >= s.text.size())
        return s.text;
    const bool pair = s.text.at(s.cursor).isHighSurrogate() && s.cursor + 1 < s.text.size()
        && s.text.at(s.cursor + 1).isLowSurrogate();
    return s.text.left(s.cursor) + s.text.mid(s.cursor + (pair ? 2 : 1));
}

// Whether after is before with one stretch of characters removed.
bool isShortenedFrom(const QString &before, const QString &after)
{
    if (after.size() > before.size())
        return false;
    // The common start is matched as far as it goes, and the rest of after must then be the end of
    // before: "12 34 56" to "12 56" has prefix 3 and suffix 2, "56". An unchanged text passes with
    // suffix 0.
    qsizetype prefix = 0;
    while (prefix < after.size() && before.at(prefix) == after.at(prefix))
        ++prefix;
    const qsizetype suffix = after.size() - prefix;
    return QStringView(before).right(suffix) == QStringView(after).right(suffix);
}

} // namespace

EditState EditState::of(const QLineEdit &box)
{
    return { box.text(), box.cursorPosition(), box.selectionStart(), int(box.selectedText().size()),
        box.isReadOnly() };
}

QString EditState::replacingSelection(const QString &inserted) const
{
    // Selecting "2." in "12.5" and inserting "0" gives "105"; with nothing selected and the caret
    // at 2 it gives "120.5". No length limit is applied, so the box must have room for the whole
    // text.
    if (hasSelection())
        return text.left(selectionStart) + inserted + text.mid(selectionStart + selectionLength);
    return text.left(cursor) + inserted + text.mid(cursor);
}

bool Expectation::admits(const QString &after, const QSet<size_t> &earlierTexts) const
{
    // earlierTexts holds hashes, which must be made as qHash(after) is here, and matters for undo
    // and redo only.
    switch (kind_) {
    case Kind::Exactly:
        return after == text_;
    case Kind::EarlierOrSame:
        return after == text_ || earlierTexts.contains(qHash(after));
    case Kind::Shortened:
        return isShortenedFrom(text_, after);
    }
    return false;
}

QString Expectation::describe() const
{
    const QString shown = forLog(text_);
    switch (kind_) {
    case Kind::Exactly:
        return QStringLiteral("exactly \"%1\"").arg(shown);
    case Kind::EarlierOrSame:
        return QStringLiteral("\"%1\" or a text it held earlier").arg(shown);
    case Kind::Shortened:
        return QStringLiteral("\"%1\" with one stretch taken out").arg(shown);
    }
    return {};
}

Expectation afterKey(const EditState &s, const Stroke &stroke, const QString &clipboard)
{
    const auto same = Expectation::exactly(s.text);
    if (stroke.committed)
        return s.readOnly ? same : Expectation::exactly(s.replacingSelection(stroke.text));
    if (isMenuAccessKey(stroke) || isFocusKey(stroke))
        return same;

    // Built so that matches() can apply the platform's own shortcut bindings to the stroke; it is
    // not sent to the box.
    const QKeyEvent press(QEvent::KeyPress, stroke.key, stroke.modifiers, stroke.text);
    const bool editable = !s.readOnly;
    if (stroke.key == Qt::Key_Return || stroke.key == Qt::Key_Enter)
        return same;
    if (matches(press, QKeySequence::Undo) || matches(press, QKeySequence::Redo))
        return editable ? Expectation::earlierText(s.text) : same;
    if (matches(press, QKeySequence::Paste)) {
        // An empty clipboard still replaces a selection, which deletes it: "12345" with "23"
        // selected becomes "145".
        if (!editable || (clipboard.isEmpty() && !s.hasSelection()))
            return same;
        return Expectation::exactly(s.replacingSelection(clipboard));
    }
    if (matches(press, QKeySequence::Cut))
        return editable && s.hasSelection() ? Expectation::exactly(s.replacingSelection({})) : same;
    if (matches(press, QKeySequence::DeleteEndOfLine))
        return editable ? Expectation::exactly(s.text.left(s.cursor)) : same;
    if (std::ranges::any_of(kMovingKeys, [&](auto key) { return matches(press, key); }))
        return same;
    if (matches(press, QKeySequence::Delete))
        return editable ? Expectation::exactly(withoutNext(s)) : same;
    // Where a word ends is not worked out here; one stretch taken out, or nothing, is accepted.
    if (matches(press, QKeySequence::DeleteEndOfWord)
        || matches(press, QKeySequence::DeleteStartOfWord))
        return editable ? Expectation::shortened(s.text) : same;
    if (matches(press, QKeySequence::DeleteCompleteLine))
        return editable ? Expectation::exactly({}) : same;
    if (stroke.key == Qt::Key_Backspace) {
        if (!editable)
            return same;
        return stroke.modifiers & Qt::ControlModifier ? Expectation::shortened(s.text)
                                                      : Expectation::exactly(withoutPrevious(s));
    }
    // Comes last, so that a key bound to an editing or moving command is not taken for typing.
    if (editable && typesItsText(press))
        return Expectation::exactly(s.replacingSelection(stroke.text));
    return same;
}

Expectation afterPaste(const EditState &s, const QString &clipboard)
{
    // The same rule as for the paste key in afterKey(); the two must stay alike.
    if (s.readOnly || (clipboard.isEmpty() && !s.hasSelection()))
        return Expectation::exactly(s.text);
    return Expectation::exactly(s.replacingSelection(clipboard));
}

} // namespace quarn::random_user
