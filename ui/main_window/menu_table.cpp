#include "ui/main_window/menu_table.h"

#include <iterator>

#include "commands/enum_table.h"

namespace quarn::main_window {
namespace {

using enum MenuItem;

// Both Help items have the access key A: pressed in the open menu it moves between them.
constexpr MenuRow kMenus[] = {
    { mnufle, "mnufle", "文件(&f)", std::nullopt },
    { mnurnw, "mnurnw", "重新输入(&N)", mnufle },
    { mnuext, "mnuext", "退出(&x)", mnufle },
    { mnujs, "mnujs", "计算(&g)", std::nullopt },
    { mnuhlp, "mnuhlp", "帮助(&h)", std::nullopt },
    { mnuabt, "mnuabt", "关于(&abt)", mnuhlp },
    { mnuad, "mnuad", "作者(&ad)", mnuhlp },
};
static_assert(std::size(kMenus) == kMenuItemCount);
static_assert(commands::RowsInEnumerationOrder<&MenuRow::item, MenuRow>(kMenus));

} // namespace

std::span<const MenuRow> Menus()
{
    return kMenus;
}

} // namespace quarn::main_window
