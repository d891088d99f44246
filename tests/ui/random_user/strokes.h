// The keys a randomised user presses, each as the X11 keyboard delivers it: key code, modifiers
// and the text that comes with it (Tab brings "\t", Ctrl+V brings "\x16"), or a text committed
// by an input method.
#pragma once

#include <QString>
#include <Qt>

class QWidget;

namespace quarn::random_user {

class Dice;

struct Stroke
{
    Qt::Key key = Qt::Key_unknown;
    QString text;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    bool committed = false;

    QString describe() const;
    bool isFocusKey() const; // Tab or Shift+Tab, without Ctrl or Alt
    // Alt with the underlined letter of 文件(&f), 计算(&g) or 帮助(&h): the menu bar takes it.
    bool isMenuAccessKey() const;
    // In a closed list: −1 or +1 for a key that steps to the previous or next entry, else 0.
    int listStep() const;
    // In a closed list: F4 and Alt+Down drop the list down.
    bool opensList() const;
};

// Any key at all, for the control that has the focus in the main window.
Stroke RandomStroke(Dice &dice);
// Keys of a closed list that step through its entries or drop it down.
Stroke RandomClosedListStroke(Dice &dice);
// Keys of an open drop-down list: moving, choosing and closing.
Stroke RandomListStroke(Dice &dice);
// Keys of an open menu: the access keys of its items, moving, choosing and closing.
Stroke RandomMenuStroke(Dice &dice);
// Keys in the About window: those that close it and a few that do not.
Stroke RandomAboutStroke(Dice &dice);

// Delivers the stroke to receiver as the window system does, shortcuts first.
void Send(QWidget *receiver, const Stroke &stroke);

} // namespace quarn::random_user
