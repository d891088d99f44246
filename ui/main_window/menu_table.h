// The main window's menu bar as data.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace quarn::main_window {

// The titles and items of the menu bar keep their control names, in the order the menu bar and
// its submenus show them; the names they are laid out under stand in the menu table.
enum class MenuItem : int { mnufle, mnurnw, mnuext, mnujs, mnuhlp, mnuabt, mnuad };

inline constexpr std::size_t kMenuItemCount = static_cast<std::size_t>(MenuItem::mnuad) + 1;

struct MenuRow
{
    MenuItem item;
    std::string_view name;
    // "&" marks the access key, which the menu underlines.
    std::string_view caption;
    // Empty for an entry of the menu bar; otherwise the title whose submenu holds the item.
    std::optional<MenuItem> parent;
};

// Every title and item, by MenuItem. A top-level entry that no item names as its parent has no
// submenu and acts when chosen.
std::span<const MenuRow> Menus();

} // namespace quarn::main_window
