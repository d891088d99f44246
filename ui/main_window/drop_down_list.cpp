#include "ui/main_window/drop_down_list.h"

#include <QAccessible>

#include "ui/main_window/drop_down_list_accessible.h"

namespace quarn::main_window {

DropDownList::DropDownList(QWidget *parent)
    : QComboBox(parent)
{
    // Before anything asks for the list's interface, which Qt then keeps for the list's life.
    QAccessible::installFactory(&DropDownListAccessible::create);
}

} // namespace quarn::main_window
