// A second, independent reading of the number grammar, for the fuzzer to hold the parser to.
#pragma once

#include <string_view>

namespace quarn::fuzz {

// True when the text is a decimal number as the fields accept it: optional spaces, an optional
// sign, digits with at most one point and a digit on at least one side of it, an optional
// exponent (E or e, optional sign, digits), optional spaces. Nothing else: no other blanks, no
// digit grouping, no full-width digits, no "inf" or "nan", no hexadecimal.
bool FollowsNumberGrammar(std::string_view text);

} // namespace quarn::fuzz
