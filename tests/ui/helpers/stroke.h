// One key as the keyboard delivers it, or a text committed by an input method, and its delivery
// to a control as the window system does it.
#pragma once

#include <QCoreApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QTest>
#include <QWidget>
#include <Qt>

namespace quarn::testing {

// The key code, the modifiers and the text X11 gives the key (Tab brings "\t", Ctrl+V brings
// "\x16"); or, committed, a text from an input method, with no key.
struct Stroke
{
    Qt::Key key = Qt::Key_unknown;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool committed = false;
    // The stretch of the field's text, from the caret, that a commit replaces.
    int replaceFrom = 0;
    int replaceLength = 0;
};

// Delivers the stroke to receiver, shortcuts first. The input method serves only controls that
// take its text; a read-only box does not.
inline void send(QWidget *receiver, const Stroke &stroke)
{
    if (stroke.committed) {
        if (!receiver->testAttribute(Qt::WA_InputMethodEnabled))
            return;
        QInputMethodEvent event;
        event.setCommitString(stroke.text, stroke.replaceFrom, stroke.replaceLength);
        QCoreApplication::sendEvent(receiver, &event);
        return;
    }
    QTest::sendKeyEvent(QTest::Click, receiver, stroke.key, stroke.text, stroke.modifiers);
}

} // namespace quarn::testing
