// Discards, before it reaches the text, every typed character a numeric input field does not take.
#pragma once

#include <QObject>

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
// Ctrl+C, Ctrl+V, Ctrl+X and Ctrl+Z are discarded, and those shortcuts do nothing.
bool LetsThrough(FieldKeys keys, const QKeyEvent &press);

// Filters what is typed into one field for as long as the field lives. A text committed by an
// input method is filtered one character at a time, as if each had been typed: the accepted ones
// go in at the caret, full-width digits, Chinese characters and control characters are dropped,
// and the composition the input method shows before it commits still shows and clears as it
// asks. Text pasted from the context menu is not typed and is not filtered.
class KeyFilter final : public QObject
{
public:
    KeyFilter(QLineEdit &field, FieldKeys keys);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    FieldKeys keys_;
};

} // namespace quarn::input_rules
