// The main window driven as the engineer drives it: keys with the texts X11 gives them, mouse
// presses that enter through the window, picks in the drop-down lists.
#pragma once

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QMenuBar>
#include <QTest>
#include <QWheelEvent>

#include <memory>
#include <string>

#include "tests/ui/helpers/clicks.h"
#include "tests/ui/helpers/scripted_messages.h"
#include "tests/ui/helpers/stroke.h"
#include "tests/ui/helpers/window_fields.h"
#include "ui/main_window/form1.h"

namespace quarn::testing {

using Strokes = QList<Stroke>;

inline Strokes key(Qt::Key k, const QString &text = {}, Qt::KeyboardModifiers m = Qt::NoModifier)
{
    return { Stroke { k, text, m } };
}
inline Strokes ctrl(Qt::Key k, const char *controlCharacter)
{
    return key(k, QString::fromLatin1(controlCharacter), Qt::ControlModifier);
}
// Printable ASCII characters typed one by one; the key code of each is its upper-case code.
inline Strokes typed(const QString &text)
{
    Strokes strokes;
    for (QChar c : text)
        strokes += Stroke { Qt::Key(c.toUpper().unicode()), QString(c) };
    return strokes;
}
inline Strokes committed(const QString &text)
{
    return { Stroke { Qt::Key_unknown, text, Qt::NoModifier, true } };
}
// A commit that replaces length characters of the field from the caret plus from.
inline Strokes committedOver(const QString &text, int from, int length)
{
    return { Stroke { Qt::Key_unknown, text, Qt::NoModifier, true, from, length } };
}

// Delivered to the control that has the focus, as the window system does.
inline void send(const Strokes &strokes)
{
    for (const Stroke &stroke : strokes) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY2(focus, "no control has the focus");
        send(focus, stroke);
    }
}

inline const Strokes kTab = key(Qt::Key_Tab, QStringLiteral("\t"));
inline const Strokes kShiftTab = key(Qt::Key_Backtab, {}, Qt::ShiftModifier);
inline const Strokes kEnter = key(Qt::Key_Return, QStringLiteral("\r"));

// Into the edit field of a list, away from its drop-down button.
inline void clickIntoList(QComboBox *list)
{
    clickAsUser(list->lineEdit());
}

inline void openListByMouse(QComboBox *list)
{
    clickAsUser(list, QPoint(list->width() - 4, list->height() / 2));
}

// Replaces the whole text of the focused list or box by typing, as the engineer does: End,
// Shift+Home, Delete, then the characters.
inline void retype(const QString &text)
{
    send(key(Qt::Key_End) + key(Qt::Key_Home, {}, Qt::ShiftModifier)
        + key(Qt::Key_Delete, QStringLiteral("\x7f")) + typed(text));
}

// Turns the mouse wheel over the list by steps notches, positive towards the later entries.
inline void turnWheel(QComboBox *list, int steps)
{
    const QPointF at = list->rect().center();
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120 * steps), Qt::NoButton,
        Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list, &wheel);
}

enum class PickWay { MouseInOpenList, KeysInOpenList, ArrowsInClosedList };

inline int entryRow(QComboBox *list, const QString &entry)
{
    const int row = list->findText(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (row < 0)
        qFatal("no entry %s", qPrintable(entry));
    return row;
}

// Picks the entry of list the given way; the list takes the focus first by a click into it.
inline void pick(QComboBox *list, const QString &entry, PickWay way)
{
    const int row = entryRow(list, entry);
    switch (way) {
    case PickWay::MouseInOpenList: {
        openListByMouse(list);
        QAbstractItemView *view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        const QRect item = view->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(view->window()->windowHandle(), Qt::LeftButton, Qt::NoModifier,
            view->viewport()->mapTo(view->window(), item.center()));
        break;
    }
    case PickWay::KeysInOpenList: {
        clickIntoList(list);
        send(key(Qt::Key_F4));
        QAbstractItemView *view = list->view();
        QVERIFY(QTest::qWaitForWindowExposed(view->window()));
        QTest::keyClick(view, Qt::Key_Home);
        for (int i = 0; i < row; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        QTest::keyClick(view, Qt::Key_Return);
        break;
    }
    case PickWay::ArrowsInClosedList: {
        clickIntoList(list);
        // Stepping onto the entry that is current already picks nothing: step off it first.
        if (list->currentIndex() == row)
            send(row > 0 ? key(Qt::Key_Up) : key(Qt::Key_Down));
        while (list->currentIndex() != row)
            send(list->currentIndex() < row ? key(Qt::Key_Down) : key(Qt::Key_Up));
        break;
    }
    }
    QVERIFY(!list->view()->isVisible());
    QCOMPARE(list->currentText(), entry);
}

// The main window with scripted message boxes, shown and active, the focus in Texthengz.
struct MainWindow
{
    MainWindow()
        : form(std::make_unique<Form1>(nullptr, &messages))
    {
        form->show();
        form->activateWindow();
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the main window did not become active");
    }

    template <class T = QWidget> T *control(const char *name) const
    {
        T *found = controlNamed<T>(*form, name);
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    template <class T = QWidget> T *control(controls::Field field) const
    {
        return control<T>(std::string(controls::NameOf(field)).c_str());
    }
    QLineEdit *box(const char *name) const { return control<QLineEdit>(name); }
    QComboBox *list(const char *name) const { return control<QComboBox>(name); }
    QLineEdit *box(controls::Field field) const { return control<QLineEdit>(field); }
    QComboBox *list(controls::Field field) const { return control<QComboBox>(field); }
    QString text(const char *name) const
    {
        if (auto *found = controlNamed<QComboBox>(*form, name))
            return found->currentText();
        return box(name)->text();
    }
    QString text(controls::Field field) const
    {
        return text(std::string(controls::NameOf(field)).c_str());
    }

    // The menu item mnujs, chosen with the mouse on the menu bar.
    void chooseCalculateFromMenu() const
    {
        QMenuBar *bar = form->menuBar();
        clickAsUser(bar, bar->actionGeometry(control<QAction>("mnujs")).center());
    }

    ScriptedMessages messages;
    std::unique_ptr<Form1> form;
};

} // namespace quarn::testing

Q_DECLARE_METATYPE(quarn::testing::Strokes)
Q_DECLARE_METATYPE(quarn::testing::PickWay)
