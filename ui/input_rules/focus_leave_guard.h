// A check that runs before the keyboard focus leaves a control for another control of its window,
// and may keep the focus where it is.
#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <vector>

class QWidget;

namespace quarn::input_rules {

// The user moves the focus from one control to another of the same window in two ways: a Tab or
// Shift+Tab typed in it, and a press of the mouse (or a turn of the wheel) on another control that
// takes the focus that way. The guard sees both before the toolkit acts on them and asks the check
// first; a refusal swallows the key or the press, so the focus never moves and the pressed control
// (a button, say) never acts. Switching to another application, opening a menu, the control's own
// drop-down list and a message box appearing move no focus within the window and run no check.
// A menu closed with Esc leaves the keyboard with the menu bar until the next press; the control
// it came from still counts as having the focus, so that press is guarded like any other.
//
// A check that always lets the focus go is a hook that runs before the receiving control acts.
class FocusLeaveGuard
{
public:
    // Returns true to let the focus go.
    using Check = std::function<bool()>;

    FocusLeaveGuard(QWidget &watched, Check check);

    // Whether event, on its way to receiver, is to be swallowed: it would move the focus away from
    // the watched control and the check keeps it there.
    bool holdsBack(QObject *receiver, QEvent *event);

private:
    bool holdsFocus(const QWidget *widget) const;
    // holdsFocus, with the menu bar standing in for the watched control it took the keyboard from.
    bool holdsWindowFocus() const;
    bool pressTakesFocusAway(QObject *receiver, QPointF position, Qt::FocusPolicy policy) const;
    void noteFocusIn(QObject *receiver);

    // Gone once the control is destroyed, after which the guard lets every event pass.
    QPointer<QWidget> watched_;
    Check check_;
    // The watched control was the last of the window to get the focus, so a menu bar that has it
    // now took it from there.
    bool lentToMenuBar_ = false;
};

// The guards of a window's controls behind one filter on the whole application: a press must be
// caught where it enters the window, before the toolkit gives the focus to the pressed control,
// and only such a filter sees it there.
class FocusLeaveGuards final : public QObject
{
public:
    // Watches for as long as owner lives.
    explicit FocusLeaveGuards(QObject &owner);

    void add(QWidget &watched, FocusLeaveGuard::Check check);

protected:
    bool eventFilter(QObject *receiver, QEvent *event) override;

private:
    std::vector<FocusLeaveGuard> guards_;
};

} // namespace quarn::input_rules
