#include "ui/main_window/drop_down_list.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QMouseEvent>

#include "ui/main_window/drop_down_list_accessible.h"

namespace quarn::main_window {
namespace {

// The factory serves every list of the process, so it is installed once, by the first list built:
// before anything asks for a list's interface, which Qt then keeps for the list's life.
void InstallAccessibleFactory()
{
    static const bool kInstalled = [] {
        QAccessible::installFactory(&DropDownListAccessible::create);
        return true;
    }();
    (void)kInstalled;
}

} // namespace

DropDownList::DropDownList(QWidget *parent)
    : QComboBox(parent)
{
    InstallAccessibleFactory();
}

void DropDownList::showPopup()
{
    QComboBox::showPopup();
    if (popup_)
        return;
    popup_ = view()->window();
    popup_->installEventFilter(this);
}

bool DropDownList::eventFilter(QObject *watched, QEvent *event)
{
    // Qt clears the mark before each mouse event reaches the popup, and the filter sees the event
    // after that, so the mark is set for the very press that closes the list; Qt reads it as the
    // list closes.
    if (watched == popup_ && event->type() == QEvent::MouseButtonPress
        && !popup_->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint()))
        popup_->setAttribute(Qt::WA_NoMouseReplay);
    return QComboBox::eventFilter(watched, event);
}

} // namespace quarn::main_window
