// Discards, before it reaches the text, every typed character a numeric input field does not take.
#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace quarn::input_rules {

// The characters a field takes besides the ASCII digits.
struct FieldKeys
{
    bool point = false; // "." (code 46)
    bool backspace = false; // code 8
};

// True when the key press may reach the field. The key is judged, not only its text: the toolkit
// gives Tab the text "\t" and, on X11, Delete the text "\x7f", yet both must keep working. Keys
// that type no character (arrows, Home, End, Delete, Shift+Insert...) pass; every character of
// the text must be one the field takes, so carriage return, escape and the control characters of
// Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z are discarded, and those shortcuts do nothing. A full-width
// digit or point counts as the ASCII one it stands for.
bool LetsThrough(FieldKeys keys, const QKeyEvent &press);

// Filters what is typed into one field for as long as the field lives. A Chinese input method
// types the number keys as the full-width digits ０ to ９ in its full-width mode, and the point
// key as "。" (or "．") with its Chinese punctuation: each stands for the ASCII digit or point the
// engineer pressed, is judged as that character and goes in as it, whether it comes as a key or
// inside a commit. A text committed by an input method is filtered one character at a time, as if
// each had been typed: the accepted ones go in at the caret, Chinese characters and control
// characters are dropped, and the composition the input method shows before it commits still
// shows and clears as it asks. A composition begun over a selection that ends without adding a
// character leaves the text, the caret and the selection as they were before it began. Text
// pasted from the context menu is not typed and is not filtered.
class KeyFilter final : public QObject
{
public:
    KeyFilter(QLineEdit &field, FieldKeys keys);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The field's text, caret and selection, as a composition began over a selection.
    struct Editing
    {
        QString text;
        int caret = 0;
        int selectionStart = 0;
        int selectionLength = 0;
    };

    bool keyPressed(const QKeyEvent &press);
    void composed(const QInputMethodEvent &composition);
    // Sends the field an event of the filter's own, which the filter lets through.
    void forward(QEvent &event);

    QLineEdit &field_;
    FieldKeys keys_;
    const QEvent *forwarded_ = nullptr;
    bool composing_ = false;
    std::optional<Editing> beforeComposition_;
};

} // namespace quarn::input_rules
