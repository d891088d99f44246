// The main window's commands and what runs each: a button, a menu item or both.
#pragma once

#include <optional>

#include "controls/window_controls.h"
#include "ui/main_window/menu_table.h"

namespace quarn::main_window {

enum class Command { Calculate, Clear, Exit, About, Author };

struct CommandRow
{
    Command command;
    std::optional<controls::Button> button;
    std::optional<MenuItem> menuItem;
};

// A button and a menu item run the same command; only the button takes the focus first.
inline constexpr CommandRow kCommands[] = {
    { Command::Calculate, controls::Button::Command1, MenuItem::mnujs },
    { Command::Clear, controls::Button::Command2, MenuItem::mnurnw },
    { Command::Exit, std::nullopt, MenuItem::mnuext },
    { Command::About, std::nullopt, MenuItem::mnuabt },
    { Command::Author, std::nullopt, MenuItem::mnuad },
};

} // namespace quarn::main_window
