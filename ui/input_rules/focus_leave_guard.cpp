#include "ui/input_rules/focus_leave_guard.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

namespace quarn::input_rules {
namespace {

const QWidget *Resolved(const QWidget *widget)
{
    while (widget->focusProxy())
        widget = widget->focusProxy();
    return widget;
}

// Whether a press hands the focus to widget: it and the end of its focus proxy chain must both
// take the focus that way.
bool TakesFocus(const QWidget &widget, Qt::FocusPolicy policy)
{
    return (widget.focusPolicy() & policy) == policy
        && (Resolved(&widget)->focusPolicy() & policy) == policy;
}

// The control a press at position on pressed gives the focus to, chosen as the toolkit chooses it
// once the press is delivered: the first enabled control under the press, from the pressed one
// outwards, that takes the focus that way; none when the walk first meets the window itself or a
// control that has the focus already.
const QWidget *FocusTaker(const QWidget *pressed, QPoint position, Qt::FocusPolicy policy)
{
    for (const QWidget *widget = pressed; widget; widget = widget->parentWidget()) {
        if (widget->isEnabled() && widget->rect().contains(position) && TakesFocus(*widget, policy))
            return widget;
        if (widget->isWindow() || Resolved(widget)->hasFocus())
            return nullptr;
        position += widget->pos();
    }
    return nullptr;
}

// Tab and Shift+Tab move the focus unless Ctrl or Alt is held with them.
bool IsFocusKey(const QKeyEvent &press)
{
    const bool tab = press.key() == Qt::Key_Tab || press.key() == Qt::Key_Backtab;
    return tab && !(press.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

FocusLeaveGuard::FocusLeaveGuard(QWidget &watched, Check check)
    : watched_(&watched)
    , check_(std::move(check))
{ }

bool FocusLeaveGuard::holdsFocus(const QWidget *widget) const
{
    return widget && (widget == watched_ || watched_->isAncestorOf(widget));
}

bool FocusLeaveGuard::holdsWindowFocus() const
{
    const QWidget *focus = watched_->window()->focusWidget();
    return holdsFocus(focus) || (lentToMenuBar_ && qobject_cast<const QMenuBar *>(focus));
}

// The menu bar takes the keyboard while its menus are used from the keyboard, and after a menu is
// closed with Esc; it gives it back to the control that had it last, or a press elsewhere sends it
// to the pressed control instead.
void FocusLeaveGuard::noteFocusIn(QObject *receiver)
{
    const auto *widget = qobject_cast<const QWidget *>(receiver);
    if (!widget || widget->window() != watched_->window() || qobject_cast<const QMenuBar *>(widget))
        return;
    lentToMenuBar_ = holdsFocus(widget);
}

bool FocusLeaveGuard::pressTakesFocusAway(
    QObject *receiver, QPointF position, Qt::FocusPolicy policy) const
{
    QWidget *window = watched_->window();
    if (receiver != window->windowHandle() || !holdsWindowFocus())
        return false;
    const QPoint at = position.toPoint();
    const QWidget *pressed = window->childAt(at);
    if (!pressed)
        pressed = window;
    const QWidget *taker = FocusTaker(pressed, pressed->mapFrom(window, at), policy);
    return taker && !holdsFocus(Resolved(taker));
}

bool FocusLeaveGuard::holdsBack(QObject *receiver, QEvent *event)
{
    if (!watched_)
        return false;
    switch (event->type()) {
    case QEvent::KeyPress: {
        // Only the first delivery, to the control that has the focus; the same press passed on to
        // a parent is not a second move.
        QWidget *focus = QApplication::focusWidget();
        const bool leaving = receiver == focus && holdsFocus(focus)
            && IsFocusKey(static_cast<const QKeyEvent &>(*event));
        return leaving && !check_();
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
        const auto &press = static_cast<const QMouseEvent &>(*event);
        if (!pressTakesFocusAway(receiver, press.position(), Qt::ClickFocus) || check_())
            return false;
        // Refused while the menu bar held the keyboard: the focus stays in the control.
        if (qobject_cast<const QMenuBar *>(watched_->window()->focusWidget()))
            watched_->setFocus(Qt::OtherFocusReason);
        return true;
    }
    case QEvent::FocusIn:
        noteFocusIn(receiver);
        return false;
    case QEvent::Wheel: {
        // Only the first step of a turn hands the focus over.
        const auto &wheel = static_cast<const QWheelEvent &>(*event);
        const bool starts = wheel.phase() == Qt::NoScrollPhase || wheel.phase() == Qt::ScrollBegin;
        return starts && pressTakesFocusAway(receiver, wheel.position(), Qt::WheelFocus)
            && !check_();
    }
    default:
        return false;
    }
}

FocusLeaveGuards::FocusLeaveGuards(QObject &owner)
    : QObject(&owner)
{
    QCoreApplication::instance()->installEventFilter(this);
}

void FocusLeaveGuards::add(QWidget &watched, FocusLeaveGuard::Check check)
{
    guards_.emplace_back(watched, std::move(check));
}

bool FocusLeaveGuards::eventFilter(QObject *receiver, QEvent *event)
{
    // At most one guard's control holds the focus; every guard notes where the focus goes.
    bool swallowed = false;
    for (FocusLeaveGuard &guard : guards_)
        swallowed = swallowed || guard.holdsBack(receiver, event);
    return swallowed;
}

} // namespace quarn::input_rules
