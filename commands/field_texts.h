// The texts the result fields show, made from the values the design returns: how each field
// rounds its value, and which ratios carry a "0" in front, written once for every command.
#pragma once

#include <string>

namespace quarn::commands {

// A stored 32-bit result as the moment, shear and steel-area fields show it: 7 significant digits.
std::string ResultText(float value);

// Textjspjl after Calculate: the ratio read back from its 7-digit text, then rounded to 2
// decimals, with "0" in front.
std::string ActualRatioText(float rho);
// Textro: the minimum ratio rounded to 2 decimals, with "0" in front.
std::string MinimumRatioText(float rhoMin);
// Textjspjl after a pick of the slab's bar set: rounded to 2 decimals, with "0" in front.
std::string ProvidedSlabRatioText(double rhoP);
// Text9: rounded to 2 decimals, no zero put in front.
std::string ProvidedBeamRatioText(float rhoP);

} // namespace quarn::commands
