/*
 * Forwards the engine's notice to the message service. It borrows the service and the window, so
 * both must still exist at each notification.
 */
#include "ui/main_window/over_reinforcement_box.h"

#include <QString>

#include "ui/message_service.h"

namespace quarn::main_window {
namespace {

QString fromUtf8(std::string_view text)
{
    // The size is passed because a string_view need not end in a null.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace

OverReinforcementBox::OverReinforcementBox(MessageService &messages, QWidget *window)
    : messages_(messages)
    , window_(window)
{ }

void OverReinforcementBox::NotifyOverReinforced()
{
    messages_.show(
        window_, fromUtf8(kOverReinforcedText), fromUtf8(kOverReinforcedTitle), MessageButtons::Ok);
}

} // namespace quarn::main_window
