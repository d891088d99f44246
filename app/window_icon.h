// The program's icon on its main window under X11: the window manager's _NET_WM_ICON, which the
// title bar, the taskbar and the window switcher draw. On Windows the window has the icon
// quarn.exe carries without being given one.
#pragma once

class QWidget;

namespace quarn {

// Gives window every size of the drawing (16 to 256 pixels, the smallest first), so that each
// place picks the one drawn for it instead of a scaled copy. The pictures are read only once the
// window's first picture has reached the screen: reading and converting them costs about as much
// as drawing the window itself, and nobody waits for the icon.
void SetWindowIconAfterFirstPaint(QWidget &window);

} // namespace quarn
