// The commands' port to the main window's widgets: each field is the control built for it.
#pragma once

#include "commands/window_port.h"
#include "ui/main_window/window_widgets.h"

class QWidget;

namespace quarn {
class MessageService;
}

namespace quarn::main_window {

class WidgetPort final : public commands::WindowPort
{
public:
    // The fields are those the builder made on window; message boxes open over window.
    WidgetPort(QWidget &window, const WindowWidgets &widgets, MessageService &messages);

    std::string text(controls::Field field) const override;
    // A read-only result box shows a text wider than itself from its beginning, so a result's
    // leading digits are always in view; an input box takes the text as if it were typed, the
    // caret after it.
    void setText(controls::Field field, const std::string &text) override;
    void setToolTip(controls::Field field, const std::string &text) override;
    commands::MessageAnswer showMessage(
        std::string_view text, std::string_view title, commands::MessageButtons buttons) override;

private:
    QWidget &window_;
    MessageService &messages_;
    const WindowWidgets &widgets_;
};

} // namespace quarn::main_window
