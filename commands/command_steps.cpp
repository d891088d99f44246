/*
 * Shows the boxes for a failed read, a failed design step and an over-reinforced section; the
 * first two end the command, while the last lets the design go on.
 */
#include "commands/command_steps.h"

#include <string>

#include "commands/message_texts.h"

namespace quarn::commands {

void CommandSteps::reportInvalidNumber(Field field, ParseError error)
{
    // Every error other than OutOfRange gets the not-a-number wording.
    const FieldNamedText &wording = error == ParseError::OutOfRange ? kOutOfRange : kNotANumber;
    std::string message(wording.beforeName);
    message.append(MessageNameOf(field));
    message.append(wording.afterName);
    port_.showMessage(message, kInputErrorTitle, MessageButtons::Ok);
}

void CommandSteps::reportDesignError(const DesignError &error)
{
    port_.showMessage(error.message, kDesignErrorTitle, MessageButtons::Ok);
}

void OverReinforcementBox::notifyOverReinforced()
{
    port_.showMessage(kOverReinforced.text, kOverReinforced.title, MessageButtons::Ok);
}

} // namespace quarn::commands
