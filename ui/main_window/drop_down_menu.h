// The menu that drops down from a title of the menu bar.
#pragma once

#include <QMenu>

namespace quarn::main_window {

// A press outside the open menu only closes it, as in a native Windows program: the control
// beneath gets nothing. Qt on Windows would otherwise hand that press on to the control once the
// menu is gone, so that a click on 计算 that was meant to close the menu moved the focus (running
// the grade check or the thickness rule) and calculated.
class DropDownMenu final : public QMenu
{
public:
    DropDownMenu(const QString &title, QWidget *parent);

protected:
    void mousePressEvent(QMouseEvent *event) override;
};

} // namespace quarn::main_window
