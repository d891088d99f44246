#include "commands/calculate.h"

#include <initializer_list>

#include "calculation_sheet/calculation_sheet.h"
#include "commands/command_steps.h"
#include "commands/field_texts.h"
#include "commands/message_texts.h"
#include "engine/beam_design.h"
#include "engine/slab_design.h"

namespace quarn::commands {

void Calculate(WindowPort &window)
{
    CommandSteps steps(window);
    OverReinforcementBox overReinforcement(window);

    // Read the six slab inputs. One that is not a number stops the command before anything
    // changes.
    SlabInputs in;
    if (!steps.readSingles(
            { { Field::Texthengz, &in.g }, { Field::Texthuoz, &in.q }, { Field::Textlen, &in.L },
                { Field::Texthd, &in.h }, { Field::Textbhc, &in.c }, { Field::Textjz, &in.P } }))
        return;

    // Refuse while the results of the last calculation are still shown: the engineer clears
    // them first.
    if (!steps.text(Field::Text6).empty()) {
        window.showMessage(kClearFirst.text, kClearFirst.title, MessageButtons::Ok);
        return;
    }

    // Combine the loads and show the moment and shear at the root, before the grade lists are
    // read.
    const auto actions = steps.check(ComputeSlabActions(in));
    if (!actions)
        return;
    steps.write(Field::Text6, ResultText(actions->M));
    steps.write(Field::Text7, ResultText(actions->V));

    // Look up the strengths of the two grades, their names matched exactly as they stand.
    in.concreteGrade = steps.text(Field::Combo1);
    in.steelGrade = steps.text(Field::Combo2);
    const auto strengths = steps.check(LookUpStrengths(in.concreteGrade, in.steelGrade));
    if (!strengths)
        return;

    // Design the steel and note on the minimum ratio which rule governs it. An over-reinforced
    // slab shows its box here and carries on with no steel area.
    const auto steel = steps.check(ComputeSlabSteel(in, *actions, *strengths, overReinforcement));
    if (!steel)
        return;
    window.setToolTip(Field::Textro, steel->rhoMinNote);

    // Show the actual ratio, the minimum ratio and the required steel area.
    steps.write(Field::Textjspjl, ActualRatioText(steel->rho));
    steps.write(Field::Textro, MinimumRatioText(steel->rhoMin));
    steps.write(Field::Textas, ResultText(steel->As));

    // Write the slab section of the sheet, replacing whatever the sheet holds.
    steps.write(Field::jss, SlabSection(in, SlabResults { *actions, *strengths, *steel }));

    // Design the beam, which carries the slab's shear as its line load.
    quarn(window, actions->V, strengths->fc);
}

void quarn(WindowPort &window, float vl, float fca)
{
    CommandSteps steps(window);
    OverReinforcementBox overReinforcement(window);
    BeamInputs in;
    in.vl = vl;
    in.fca = fca;

    // Read the section, the span and the load from the wall above. The lists give millimetres;
    // the beam works in metres, stored as 32-bit floats.
    float widthMm = 0;
    float heightMm = 0;
    if (!steps.readSingles({ { Field::Combo3, &widthMm }, { Field::Combo4, &heightMm },
            { Field::Text2, &in.L0 }, { Field::Text4, &in.Pa } }))
        return;
    in.b = MillimetresToMetres(widthMm);
    in.hb = MillimetresToMetres(heightMm);

    // Show the mid-span moment, before the cover is read.
    const auto actions = steps.check(ComputeBeamActions(in));
    if (!actions)
        return;
    steps.write(Field::Text3, ResultText(actions->Mb));

    // Read the cover and show the required steel area. An over-reinforced beam shows its box
    // and carries on with no steel area.
    const auto cb = steps.readSingle(Field::Text8);
    if (!cb)
        return;
    in.cb = *cb;
    const auto Asb = steps.check(ComputeBeamSteel(in, *actions, overReinforcement));
    if (!Asb)
        return;
    steps.write(Field::Text5, ResultText(*Asb));

    // Append the beam section to the slab section the sheet holds.
    const BeamResults results { *actions, *Asb };
    steps.write(Field::jss, steps.text(Field::jss) + BeamSection(in, results));
}

void Clear(WindowPort &window)
{
    for (const Field field :
        { Field::Text6, Field::Text7, Field::Textas, Field::Textjspjl, Field::Textro, Field::jss })
        window.setText(field, {});
}

} // namespace quarn::commands
