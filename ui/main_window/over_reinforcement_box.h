// The over-reinforcement message of the design engine, shown as a message box of the window.
#pragma once

#include "engine/notifier.h"

class QWidget;

namespace quarn {
class MessageService;
}

namespace quarn::main_window {

class OverReinforcementBox final : public OverReinforcementNotifier
{
public:
    OverReinforcementBox(MessageService &messages, QWidget *window);

    // "超筋，请修改梁板截面！" titled "超筋信息", OK only; returns once it is dismissed.
    void NotifyOverReinforced() override;

private:
    MessageService &messages_;
    QWidget *window_;
};

} // namespace quarn::main_window
