// The two result commands of the main window, Calculate and Clear, and the beam procedure quarn
// that Calculate ends with. Each is the ordered reads, writes and boxes the window does.
#pragma once

#include "commands/window_port.h"

namespace quarn::commands {

// Reads the six slab inputs, refuses while the last results are shown, designs the slab and shows
// its results and the slab section of the sheet, then designs the beam with quarn. A box that
// stops it leaves what was already written.
void Calculate(WindowPort &window);

// The beam over the opening, carrying the slab's shear vl (kN/m) on concrete of strength fca
// (N/mm²): reads the beam fields, shows the moment and the steel area and appends the beam
// section to the sheet. Runs from Calculate only.
void quarn(WindowPort &window, float vl, float fca);

// Empties the slab results and the sheet, so that Calculate runs again. The beam results, the
// bar-set results and the tooltip of Textro keep what they show.
void Clear(WindowPort &window);

} // namespace quarn::commands
