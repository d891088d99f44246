// What one keystroke or one paste may do to the text of a single-line box, worked out from the
// box's text, caret and selection just before it.
#pragma once

#include <QSet>
#include <QString>

class QLineEdit;

namespace quarn::testing {
struct Stroke;
}

namespace quarn::random_user {

using testing::Stroke;

struct EditState
{
    QString text;
    int cursor = 0;
    int selectionStart = -1; // -1: nothing selected
    int selectionLength = 0;
    bool readOnly = false;

    static EditState of(const QLineEdit &box);
    bool hasSelection() const { return selectionLength > 0; }
    // The text with the selection, or nothing at the caret, replaced by inserted.
    QString replacingSelection(const QString &inserted) const;
};

// The texts the box may show afterwards.
class Expectation
{
public:
    static Expectation exactly(QString text) { return { Kind::Exactly, std::move(text) }; }
    // Undo and redo bring back a text the box held earlier.
    static Expectation earlierText(QString now) { return { Kind::EarlierOrSame, std::move(now) }; }
    // Deleting a word takes one stretch of characters out and adds none.
    static Expectation shortened(QString now) { return { Kind::Shortened, std::move(now) }; }

    bool admits(const QString &after, const QSet<size_t> &earlierTexts) const;
    QString describe() const;

private:
    enum class Kind { Exactly, EarlierOrSame, Shortened };
    Expectation(Kind kind, QString text)
        : kind_(kind)
        , text_(std::move(text))
    { }

    Kind kind_;
    QString text_;
};

// The box's own handling of a key that has reached it (after any keystroke filter), with the
// clipboard holding clipboard. Alt with a menu access key never reaches it: the menu bar takes
// the key first.
Expectation afterKey(const EditState &before, const Stroke &stroke, const QString &clipboard);

// QLineEdit::paste() with the clipboard holding clipboard.
Expectation afterPaste(const EditState &before, const QString &clipboard);

} // namespace quarn::random_user
