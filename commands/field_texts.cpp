#include "commands/field_texts.h"

#include "text/number_text.h"
#include "text/ratio_text.h"

namespace quarn::commands {

std::string ResultText(float value)
{
    return FormatSingle(value);
}

std::string ActualRatioText(float rho)
{
    // The ratio goes through its 7-digit text, as the sheet shows it, before it is rounded.
    const double rhoFromText = ParseDouble(FormatSingle(rho)).value();
    return ZeroPrefixed(FormatDouble(RoundHalfEven(rhoFromText, 2)));
}

std::string MinimumRatioText(float rhoMin)
{
    return ZeroPrefixed(FormatSingle(RoundHalfEven(rhoMin, 2)));
}

std::string ProvidedSlabRatioText(double rhoP)
{
    return ZeroPrefixed(FormatDouble(RoundHalfEven(rhoP, 2)));
}

std::string ProvidedBeamRatioText(float rhoP)
{
    return FormatSingle(RoundHalfEven(rhoP, 2));
}

} // namespace quarn::commands
