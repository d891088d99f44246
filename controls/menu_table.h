// The main window's menu bar as data.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "controls/enum_table.h"

namespace quarn::controls {

// The titles and items of the menu bar keep their control names, which NameOf gives, in the order
// the menu bar and its submenus show them.
enum class MenuItem : int { mnufle, mnurnw, mnuext, mnujs, mnuhlp, mnuabt, mnuad };

inline constexpr std::size_t kMenuItemCount = static_cast<std::size_t>(MenuItem::mnuad) + 1;

struct MenuRow
{
    MenuItem item;
    // "&" marks the access key, which the menu underlines.
    std::string_view caption;
    // Empty for an entry of the menu bar; otherwise the title whose submenu holds the item.
    std::optional<MenuItem> parent;
};

// Every title and item, by MenuItem. A top-level entry that no item names as its parent has no
// submenu and acts when chosen. Both Help items have the access key A: pressed in the open menu
// it moves between them.
// clang-format off
inline constexpr std::array<MenuRow, kMenuItemCount> kMenus { {
    { MenuItem::mnufle, "文件(&f)",     std::nullopt },
    { MenuItem::mnurnw, "重新输入(&N)", MenuItem::mnufle },
    { MenuItem::mnuext, "退出(&x)",     MenuItem::mnufle },
    { MenuItem::mnujs,  "计算(&g)",     std::nullopt },
    { MenuItem::mnuhlp, "帮助(&h)",     std::nullopt },
    { MenuItem::mnuabt, "关于(&abt)",   MenuItem::mnuhlp },
    { MenuItem::mnuad,  "作者(&ad)",    MenuItem::mnuhlp },
} };
// clang-format on
static_assert(RowsInEnumerationOrder<&MenuRow::item, MenuRow>(kMenus));

template <> struct TableOf<MenuItem>
{
    static constexpr const auto &kRows = kMenus;
};

} // namespace quarn::controls
