// The commands' port to the main window's widgets: each field is the control of its name.
#pragma once

#include <array>

#include "commands/window_port.h"

class QWidget;

namespace quarn {
class MessageService;
}

namespace quarn::main_window {

class WidgetPort final : public commands::WindowPort
{
public:
    // The fields are looked up once, among the children of window; every field of the table
    // must be there, so a layout that lost one stops the program here, in every build.
    WidgetPort(QWidget &window, MessageService &messages);

    std::string text(commands::Field field) const override;
    // A read-only result box shows a text wider than itself from its beginning, so a result's
    // leading digits are always in view; an input box takes the text as if it were typed, the
    // caret after it.
    void setText(commands::Field field, const std::string &text) override;
    void setToolTip(commands::Field field, const std::string &text) override;
    MessageAnswer showMessage(
        std::string_view text, std::string_view title, MessageButtons buttons) override;

private:
    QWidget &window_;
    MessageService &messages_;
    std::array<QWidget *, commands::kFieldCount> controls_ {};
};

} // namespace quarn::main_window
