#include "ui/input_rules/entry_pick.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>

namespace quarn::input_rules {
namespace {

// The keys with which the closed list steps to the next or the previous entry; Ctrl+Up and
// Ctrl+Down are left to the edit field.
bool StepsEntry(const QKeyEvent &press)
{
    switch (press.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
        return !(press.modifiers() & Qt::ControlModifier);
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
        return true;
    default:
        return false;
    }
}

} // namespace

EntryPick::EntryPick(QComboBox &list, std::function<void()> action)
    : QObject(&list)
    , list_(list)
    , action_(std::move(action))
{
    list.installEventFilter(this);
    connect(&list, &QComboBox::activated, this, &EntryPick::chosen);
}

void EntryPick::watchDropDown(QObject *popup)
{
    auto *view = popup->findChild<QAbstractItemView *>();
    if (!view || view == dropDown_)
        return;
    dropDown_ = view;
    dropDownArea_ = view->viewport();
    dropDown_->installEventFilter(this);
    dropDownArea_->installEventFilter(this);
}

void EntryPick::chosen()
{
    if (!picking_)
        return;
    picking_ = false;
    action_();
}

bool EntryPick::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (watched == &list_) {
        // Enter and the focus leaving are what make the list report a typed text as chosen; both
        // reach the list itself first, as a key press and a focus-out.
        if (type == QEvent::KeyPress)
            picking_ = StepsEntry(static_cast<const QKeyEvent &>(*event));
        else if (type == QEvent::Wheel)
            picking_ = true;
        else if (type == QEvent::FocusOut || type == QEvent::MouseButtonPress)
            picking_ = false;
        // The drop-down is a window of its own, made ready (polished) before it first shows.
        else if (type == QEvent::ChildPolished) {
            QObject *child = static_cast<const QChildEvent &>(*event).child();
            if (child->isWidgetType() && static_cast<const QWidget *>(child)->isWindow())
                watchDropDown(child);
        }
    } else if (watched == dropDown_ || watched == dropDownArea_) {
        // Whatever is chosen in the open list is chosen by the user.
        switch (type) {
        case QEvent::ShortcutOverride:
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
            picking_ = true;
            break;
        default:
            break;
        }
    }
    return false;
}

} // namespace quarn::input_rules
