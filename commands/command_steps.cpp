#include "commands/command_steps.h"

#include "commands/message_texts.h"
#include "engine/input_error.h"

namespace quarn::commands {

void CommandSteps::reportInvalidNumber(Field field, ParseError error)
{
    const DesignError message = InvalidNumber(MessageNameOf(field), error);
    port_.showMessage(message.message, kInputErrorTitle, MessageButtons::Ok);
}

void CommandSteps::reportDesignError(const DesignError &error)
{
    port_.showMessage(error.message, kDesignErrorTitle, MessageButtons::Ok);
}

void OverReinforcementBox::NotifyOverReinforced()
{
    port_.showMessage(kOverReinforcedText, kOverReinforcedTitle, MessageButtons::Ok);
}

} // namespace quarn::commands
