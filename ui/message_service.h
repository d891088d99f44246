// The one message box of the system: modal, no icon, a text, a title, and OK or OK + Cancel.
#pragma once

#include <QString>

#include "commands/window_port.h"

class QWidget;

namespace quarn {

// Every box the windows show goes through this, so that tests can answer boxes without a person.
class MessageService
{
public:
    virtual ~MessageService() = default;
    // Blocks until the box is dismissed. OK is the default button; Esc and the close box answer
    // Cancel (or OK when OK is the only button).
    virtual commands::MessageAnswer show(QWidget *parent, const QString &text, const QString &title,
        commands::MessageButtons buttons)
        = 0;
};

// The real modal box, with the Chinese button captions 确定 and 取消.
class MessageBoxService final : public MessageService
{
public:
    commands::MessageAnswer show(QWidget *parent, const QString &text, const QString &title,
        commands::MessageButtons buttons) override;
};

} // namespace quarn
