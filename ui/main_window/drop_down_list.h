// The drop-down list of the main window: an editable list of fixed entries.
#pragma once

#include <QComboBox>

namespace quarn::main_window {

// A press outside the open list only closes it, as in a native Windows program and as the menus
// do: the control beneath gets nothing. Qt on Windows would otherwise hand that press on to the
// control once the list is gone, so that a click on 计算 meant to close the list moved the focus
// (running the grade check or the thickness rule) and calculated.
//
// Its own class also lets a screen reader meet it through DropDownListAccessible, which names it
// by its caption.
class DropDownList final : public QComboBox
{
    Q_OBJECT
public:
    explicit DropDownList(QWidget *parent = nullptr);

    void showPopup() override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The window that holds the open list; Qt builds it when the list first opens.
    QWidget *popup_ = nullptr;
};

} // namespace quarn::main_window
