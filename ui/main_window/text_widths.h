// Narrower letters for the text boxes whose texts would not show whole in the window's font.
#pragma once

#include "ui/main_window/window_widgets.h"

namespace quarn::main_window {

// The layout fixes every box's width. A box whose first text, or for a result box a result of
// seven significant digits, would not show whole in the window's font is set in a narrower width
// of the same face, the widest of 95, 90, 85 and 80 per cent that holds it, so that no digit of a
// result and no character of a caption is ever cut off or scrolled out of sight.
void NarrowWhereTextsWouldNotFit(const WindowWidgets &widgets);

} // namespace quarn::main_window
