// The program's icon for its main window: the title bar, the taskbar and Alt+Tab on Windows, the
// window manager's _NET_WM_ICON on Linux.
#pragma once

class QIcon;

namespace quarn {

// Every size of the drawing the program carries (16 to 256 pixels), so that each place picks the
// one drawn for it instead of a scaled copy.
QIcon WindowIcon();

} // namespace quarn
