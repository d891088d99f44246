// The slab thickness that follows the projection length whenever the focus leaves the length.
#pragma once

class QLineEdit;

namespace quarn::input_rules {

// Writes one tenth of the length (m) as whole millimetres into thickness. A length that is no
// number, or a thickness beyond 16 bits, leaves thickness as it is and says nothing: the next
// calculation reports the bad length itself.
void ThicknessFromLength(const QLineEdit &length, QLineEdit &thickness);

} // namespace quarn::input_rules
