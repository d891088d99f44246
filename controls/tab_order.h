// The order in which the Tab key visits the main window's controls.
#pragma once

#include <span>

#include "controls/control_id.h"

namespace quarn::controls {

// Every control by its tab position, 0 to 57. The two frames hold positions 28 and 30 but never
// take the focus, so Tab passes over them; after the last control it starts again at the first.
std::span<const ControlId> TabOrder();

} // namespace quarn::controls
