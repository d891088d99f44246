#include "ui/main_window/drop_down_menu.h"

#include <QMouseEvent>

namespace quarn::main_window {

DropDownMenu::DropDownMenu(const QString &title, QWidget *parent)
    : QMenu(title, parent)
{ }

void DropDownMenu::mousePressEvent(QMouseEvent *event)
{
    // Qt clears the mark before each mouse event reaches the menu, so it is set for the very
    // press that closes the menu; Qt reads it as the menu closes.
    if (!rect().contains(event->position().toPoint()))
        setAttribute(Qt::WA_NoMouseReplay);
    QMenu::mousePressEvent(event);
}

} // namespace quarn::main_window
