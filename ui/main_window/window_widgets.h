// What the builder made of the layout tables: the widget of every control and the action of every
// menu title and item, by their types. Everything after the build reaches a control through it.
#pragma once

#include <QAction>
#include <QWidget>

#include <array>
#include <cstddef>

#include "controls/control_id.h"
#include "controls/menu_table.h"

namespace quarn::main_window {

using ControlWidgets = std::array<QWidget *, controls::kControlCount>;
using MenuActions = std::array<QAction *, controls::kMenuItemCount>;

struct WindowWidgets
{
    ControlWidgets controls {};
    // A menu title's entry is the action that opens its submenu.
    MenuActions menuItems {};

    QWidget *control(controls::ControlId id) const { return controls[controls::IndexOf(id)]; }
    // The control as the kind of widget it is built as; nullptr when it is not one.
    template <class T> T *control(controls::ControlId id) const
    {
        return qobject_cast<T *>(control(id));
    }
    QAction *action(controls::MenuItem item) const
    {
        return menuItems[static_cast<std::size_t>(item)];
    }
};

} // namespace quarn::main_window
