// The message for a field whose text cannot be used as a number.
#pragma once

#include <string_view>

#include "engine/design_result.h"
#include "text/number_text.h"

namespace quarn {

// field names the quantity as its caption reads, for example "雨篷恒荷载(kn/m2)".
DesignError InvalidNumber(std::string_view field, ParseError error);

} // namespace quarn
