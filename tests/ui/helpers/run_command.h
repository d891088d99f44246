// Running the main window's commands as the engineer does, from the rows of the window's own
// command table: what a row names is what the test clicks or chooses.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QMetaType>
#include <QTest>

#include <algorithm>

#include "controls/command_table.h"
#include "ui/main_window/form1.h"

namespace quarn::testing {

using controls::Command;
using main_window::Form1;

// With its button or with its menu item.
enum class Through { Button, MenuItem };

inline const controls::CommandRow &rowOf(Command command)
{
    return *std::ranges::find(controls::kCommands, command, &controls::CommandRow::command);
}

// A click on the button moves the focus to it first; the menu item leaves the focus where it is.
inline void runCommand(const Form1 &w, Command command, Through through)
{
    const controls::CommandRow &row = rowOf(command);
    if (through == Through::Button)
        QTest::mouseClick(w.control<QAbstractButton>(*row.button), Qt::LeftButton);
    else
        w.action(*row.menuItem)->trigger();
}

} // namespace quarn::testing

Q_DECLARE_METATYPE(quarn::testing::Through)
