// The slab thickness that follows the projection length whenever the focus leaves the length.
#pragma once

#include "commands/window_port.h"

namespace quarn::commands {

// Writes one tenth of the length in Textlen (m) as whole millimetres into Texthd. A length that
// is no number, or a thickness beyond 16 bits, leaves Texthd as it is and says nothing: the next
// calculation reports the bad length itself.
void ThicknessFromLength(WindowPort &window);

} // namespace quarn::commands
