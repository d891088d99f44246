// What the builder made of the layout tables: the widget of every control and the action of every
// menu title and item, by their types. Everything after the build reaches a control through it.
#pragma once

#include <QAction>
#include <QWidget>

#include <array>
#include <cstddef>

#include "ui/main_window/control_id.h"
#include "ui/main_window/menu_table.h"

namespace quarn::main_window {

using ControlWidgets = std::array<QWidget *, kControlCount>;
using MenuActions = std::array<QAction *, kMenuItemCount>;

struct WindowWidgets
{
    ControlWidgets controls {};
    // A menu title's entry is the action that opens its submenu.
    MenuActions menuItems {};

    QWidget *control(ControlId id) const { return controls[IndexOf(id)]; }
    // The control as the kind of widget it is built as; nullptr when it is not one.
    template <class T> T *control(ControlId id) const { return qobject_cast<T *>(control(id)); }
    QAction *action(MenuItem item) const { return menuItems[static_cast<std::size_t>(item)]; }
};

} // namespace quarn::main_window
