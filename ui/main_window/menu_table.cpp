#include "ui/main_window/menu_table.h"

namespace quarn::main_window {
namespace {

// Both Help items have the access key A: pressed in the open menu it moves between them.
constexpr MenuRow kMenus[] = {
    { "mnufle", "文件(&f)", "" },
    { "mnurnw", "重新输入(&N)", "mnufle" },
    { "mnuext", "退出(&x)", "mnufle" },
    { "mnujs", "计算(&g)", "" },
    { "mnuhlp", "帮助(&h)", "" },
    { "mnuabt", "关于(&abt)", "mnuhlp" },
    { "mnuad", "作者(&ad)", "mnuhlp" },
};

} // namespace

std::span<const MenuRow> Menus()
{
    return kMenus;
}

} // namespace quarn::main_window
