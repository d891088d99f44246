#include "commands/field_texts.h"

#include "text/number_text.h"

namespace quarn::commands {
namespace {

// "0" in front of a ratio: FormatSingle and FormatDouble write no zero before the point, so
// 0.43 would read .43. The zero is put there whatever the value (0 reads 00, 1.05 reads 01.05).
std::string ZeroPrefixed(const std::string &ratioText)
{
    return "0" + ratioText;
}

} // namespace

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
