// The main window's menu bar as data.
#pragma once

#include <span>
#include <string_view>

namespace quarn::main_window {

struct MenuRow
{
    std::string_view name;
    // "&" marks the access key, which the menu underlines.
    std::string_view caption;
    // Empty for an entry of the menu bar; otherwise the title whose submenu holds the item.
    std::string_view parent;
};

// In the order the menu bar and its submenus show them. A top-level entry that no item names as
// its parent has no submenu and acts when chosen.
std::span<const MenuRow> Menus();

} // namespace quarn::main_window
