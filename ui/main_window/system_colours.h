// Backgrounds in the system colours, so that the window follows the user's colour scheme.
#pragma once

#include "controls/control_table.h"

class QWidget;

namespace quarn::main_window {

// Paints the background of control in the current system colour of role and remembers the role
// on the control, so that RepaintSystemColours can paint it again after a change of scheme.
void PaintBackground(QWidget *control, controls::ColourRole role);

// Paints every control under root that has a remembered role again, from the current palette.
void RepaintSystemColours(QWidget *root);

} // namespace quarn::main_window
