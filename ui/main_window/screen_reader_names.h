// What a screen reader calls each field of the main window: what the eye reads beside it.
#pragma once

#include "ui/main_window/window_widgets.h"

namespace quarn::main_window {

// Gives every input, list and result box, and the calculation sheet, its spoken name
// (controls::SpokenNameOf) as its accessible name, for the screen readers of Linux and Windows;
// and every caption box its caption.
void NameFieldsForScreenReaders(const WindowWidgets &widgets);

} // namespace quarn::main_window
