// Puts the input rules and the bar-set picks on the controls of the main window.
#pragma once

#include "ui/main_window/window_widgets.h"

namespace quarn::commands {
class WindowPort;
}

namespace quarn::main_window {

// The key filters on the six slab inputs, the grade check on Combo1 and Combo2, the thickness
// that follows Textlen, and the provided steel on picks in Combo7 and Combo6 (slab) and Combo8
// and Combo5 (beam). The rules live as long as their controls; port must outlive the window's
// controls.
void InstallInputRules(const WindowWidgets &widgets, commands::WindowPort &port);

} // namespace quarn::main_window
