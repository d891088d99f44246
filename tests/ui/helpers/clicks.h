// Mouse clicks that enter through the window, as a real one does: the toolkit gives the focus to
// the pressed control only after the window has seen the press. (QTest's clicks on a widget skip
// that step and move the focus first.)
#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>
#include <QWindow>

namespace quarn::testing {

// A left click at at, in window's coordinates; the pointer comes to the place first, as a hand
// on the mouse brings it.
inline void clickInWindow(QWidget *window, QPoint at)
{
    QTest::mouseMove(window->windowHandle(), at);
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, Qt::NoModifier, at);
}

// A left click on target at at, in target's coordinates, its centre by default.
inline void clickAsUser(QWidget *target, QPoint at = {})
{
    QWidget *window = target->window();
    clickInWindow(window, target->mapTo(window, at.isNull() ? target->rect().center() : at));
}

} // namespace quarn::testing
