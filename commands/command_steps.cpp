#include "commands/command_steps.h"

#include "commands/message_texts.h"
#include <string>

namespace quarn::commands {

void CommandSteps::reportInvalidNumber(Field field, ParseError error)
{
    std::string message = "“" + MessageNameOf(field);
    message.append(error == ParseError::OutOfRange ? "”的数值超出范围，请重新输入。"
                                                   : "”中的内容不是有效的数字，请重新输入。");
    port_.showMessage(message, kInputErrorTitle, MessageButtons::Ok);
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
