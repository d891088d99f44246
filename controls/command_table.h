// The main window's commands and what runs each: a button, a menu item or both.
#pragma once

#include <optional>

#include "controls/menu_table.h"
#include "controls/window_controls.h"

namespace quarn::controls {

enum class Command { Calculate, Clear, Exit, About, Author };

struct CommandRow
{
    Command command;
    std::optional<Button> button;
    std::optional<MenuItem> menuItem;
};

// A button and a menu item run the same command; only the button takes the focus first.
inline constexpr CommandRow kCommands[] = {
    { Command::Calculate, Button::Command1, MenuItem::mnujs },
    { Command::Clear, Button::Command2, MenuItem::mnurnw },
    { Command::Exit, std::nullopt, MenuItem::mnuext },
    { Command::About, std::nullopt, MenuItem::mnuabt },
    { Command::Author, std::nullopt, MenuItem::mnuad },
};

} // namespace quarn::controls
