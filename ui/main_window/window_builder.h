// Builds the main window's controls, menus and tab order from the layout model of controls/.
#pragma once

#include "ui/main_window/window_widgets.h"

class QMainWindow;
class QMenuBar;
class QWidget;

namespace quarn::main_window {

// Creates every control of the control table on the client area, each named, placed and filled
// as its row says, and returns them. The controls of the window stand above the frames they
// overlap.
ControlWidgets BuildControls(QWidget *client);

// Gives the window its menu bar, still empty.
QMenuBar *MakeMenuBar(QMainWindow &window);

// Fills the menu bar from the menu table: titles with their submenus, and top-level actions;
// returns the action of each.
MenuActions BuildMenus(QMenuBar *menuBar);

// Chains the controls in tab order, passing over those that take no focus (the frames); Qt's
// focus chain is a ring, so the last control leads back to the first.
void ApplyTabOrder(const WindowWidgets &widgets);

} // namespace quarn::main_window
