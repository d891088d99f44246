// The face and sizes the two windows set their texts in.
#pragma once

#include <QFont>

namespace quarn {

// Every text of the program is Simplified Chinese, so the face is chosen for that and not left
// to the desktop's language: a default sans-serif picked for another language may draw the same
// characters in their Japanese or Traditional forms. Sizes are in pixels, as the layout is: the
// boxes keep their sizes whatever the desktop's dots per inch.
QFont MainWindowFont();

// The same face, at the size at which the About window's description shows whole in its box.
QFont AboutWindowFont();

} // namespace quarn
