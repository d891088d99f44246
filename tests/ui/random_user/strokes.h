// The keys a randomised user presses, each as the X11 keyboard delivers it, and what each key
// means to the window.
#pragma once

#include <QString>

#include "tests/ui/helpers/stroke.h"

namespace quarn::random_user {

class Dice;
using testing::Stroke;

QString describe(const Stroke &stroke);
bool isFocusKey(const Stroke &stroke); // Tab or Shift+Tab, without Ctrl or Alt
// Alt with the underlined letter of 文件(&f), 计算(&g) or 帮助(&h): the menu bar takes it.
bool isMenuAccessKey(const Stroke &stroke);
// In a closed list: −1 or +1 for a key that steps to the previous or next entry, else 0.
int listStep(const Stroke &stroke);
// In a closed list: F4 and Alt+Down drop the list down.
bool opensList(const Stroke &stroke);

// Any key at all, for the control that has the focus in the main window.
Stroke randomStroke(Dice &dice);
// Keys of a closed list that step through its entries or drop it down.
Stroke randomClosedListStroke(Dice &dice);
// Keys of an open drop-down list: moving, choosing and closing.
Stroke randomListStroke(Dice &dice);
// Keys of an open menu: the access keys of its items, moving, choosing and closing.
Stroke randomMenuStroke(Dice &dice);
// Keys in the About window: those that close it and a few that do not.
Stroke randomAboutStroke(Dice &dice);

} // namespace quarn::random_user
