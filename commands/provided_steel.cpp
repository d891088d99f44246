#include "commands/provided_steel.h"

#include "commands/command_steps.h"
#include "commands/field_texts.h"
#include "engine/provided_reinforcement.h"
#include "text/number_text.h"

namespace quarn::commands {

void ProvidedSlabSteel(WindowPort &window)
{
    CommandSteps steps(window);
    const auto d = steps.readSingle(Field::Combo7);
    if (!d)
        return;
    const auto s = steps.readSingle(Field::Combo6);
    if (!s)
        return;
    const auto Asp = steps.check(ProvidedSlabArea(*d, *s));
    if (!Asp)
        return;
    steps.write(Field::Text10, ResultText(*Asp));
    // The thickness is read only now, so a bad one leaves the new area beside the old ratio.
    const auto h = steps.read(Field::Texthd, ParseDouble);
    if (!h)
        return;
    const auto rhoP = steps.check(ProvidedSlabRatio(*Asp, *h, MessageNameOf(Field::Texthd)));
    if (!rhoP)
        return;
    steps.write(Field::Textjspjl, ProvidedSlabRatioText(*rhoP));
}

void ProvidedBeamSteel(WindowPort &window)
{
    CommandSteps steps(window);
    const auto n = steps.read(Field::Combo8, ParseShort);
    if (!n)
        return;
    const auto d = steps.readSingle(Field::Combo5);
    if (!d)
        return;
    const auto Asp = steps.check(ProvidedBeamArea(*n, *d));
    if (!Asp)
        return;
    steps.write(Field::Text11, ResultText(*Asp));
    const auto H = steps.readSingle(Field::Combo4);
    if (!H)
        return;
    const auto cb = steps.readSingle(Field::Text8);
    if (!cb)
        return;
    const auto B = steps.readSingle(Field::Combo3);
    if (!B)
        return;
    // The ratio uses the area as the field shows it, to 7 significant digits, not the stored one.
    const auto displayedArea = steps.readSingle(Field::Text11);
    if (!displayedArea)
        return;
    const auto rhoP = steps.check(ProvidedBeamRatio(*displayedArea, *H, *cb, *B));
    if (!rhoP)
        return;
    steps.write(Field::Text9, ProvidedBeamRatioText(*rhoP));
}

} // namespace quarn::commands
