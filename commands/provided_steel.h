// The steel area and ratio that the bar set picked in the window provides, for the slab and the
// beam: read from the fields and written back, in a fixed order.
//
// A text that is no number, a zero divisor or an overflow stops an operation with one box naming
// the field or the cause. The fields not yet written keep what they show; an area already written
// stays next to the previous ratio.
#pragma once

#include "commands/window_port.h"

namespace quarn::commands {

// Bars of the diameter in Combo7 at the spacing in Combo6 in a slab as thick as Texthd: the area
// per metre goes to Text10, the ratio to Textjspjl.
void ProvidedSlabSteel(WindowPort &window);

// The number of bars in Combo8 of the diameter in Combo5, in a beam Combo3 wide and Combo4 high
// with the cover in Text8: the area goes to Text11, the ratio to Text9.
void ProvidedBeamSteel(WindowPort &window);

} // namespace quarn::commands
