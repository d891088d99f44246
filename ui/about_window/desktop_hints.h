// What the About window asks of a freedesktop window manager on X11.
#pragma once

class QWidget;

namespace quarn::about_window {

// The About window stands in for the main window while that one is hidden; a taskbar or pager
// entry of its own would show a second program. Asks the manager to leave it off both, on the
// native X11 window before it is first mapped. Does nothing on other platforms.
void AskForNoTaskbarEntry(QWidget &window);

} // namespace quarn::about_window
