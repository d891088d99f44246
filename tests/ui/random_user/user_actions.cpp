#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QTest>
#include <QWindow>

#include <algorithm>

#include "menu_commands.h"
#include "random_texts.h"
#include "random_user.h"
#include "tests/ui/helpers/clicks.h"
#include "tests/ui/helpers/window_fields.h"
#include "ui/main_window/form1.h"

namespace quarn::random_user {
namespace {

// The ASCII digit or point that a full-width digit, the full-width point and the ideographic full
// stop stand for in a filtered field.
QChar asciiStandIn(QChar c)
{
    if (c >= u'０' && c <= u'９')
        return QChar(char16_t(u'0' + (c.unicode() - u'０')));
    if (c == u'．' || c == u'。')
        return QChar(u'.');
    return c;
}

bool takes(const FilteredField &field, QChar c)
{
    return (c >= u'0' && c <= u'9') || (c == u'.' && field.point)
        || (c == u'\b' && field.backspace);
}

// A keystroke that a filtered field lets reach the text: the digits, and the point and
// backspace where the field takes them; keys that type no character pass, and so do Tab and
// Delete, whatever text they carry.
bool filterLetsThrough(const FilteredField &field, const Stroke &stroke)
{
    switch (stroke.key) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
        return true;
    case Qt::Key_Backspace:
        return field.backspace;
    default:
        break;
    }
    return std::ranges::all_of(stroke.text, [&](QChar c) { return takes(field, c); });
}

// What an input method's commit brings into a filtered field: the characters the field takes,
// each as if typed and in ASCII, without backspace, which a commit never carries.
QString acceptedCommit(const FilteredField &field, const QString &commit)
{
    QString accepted;
    for (QChar c : commit) {
        c = asciiStandIn(c);
        if (c != u'\b' && takes(field, c))
            accepted += c;
    }
    return accepted;
}

// Whether a press on control hands it the focus.
bool takesFocusByClick(const QWidget *control)
{
    while (control->focusProxy())
        control = control->focusProxy();
    return control->isEnabled() && (control->focusPolicy() & Qt::ClickFocus) == Qt::ClickFocus;
}

// A place in text between two characters, never inside a surrogate pair.
int boundary(const QString &text, int at)
{
    if (at > 0 && at < text.size() && text.at(at).isLowSurrogate()
        && text.at(at - 1).isHighSurrogate())
        return at - 1;
    return at;
}

QLineEdit *editFieldOf(QWidget *control)
{
    if (auto *list = qobject_cast<QComboBox *>(control))
        return list->lineEdit();
    return qobject_cast<QLineEdit *>(control);
}

} // namespace

RandomUser::Prediction RandomUser::typeKey()
{
    const QString focus = focusedControl();
    const bool inList = qobject_cast<QComboBox *>(controlNamed(focus));
    const Stroke stroke
        = inList && dice_.percent(30) ? randomClosedListStroke(dice_) : randomStroke(dice_);
    return keyIntoControl(stroke, focus);
}

RandomUser::Prediction RandomUser::keyIntoControl(const Stroke &stroke, const QString &focus)
{
    Prediction p;
    QWidget *receiver = QApplication::focusWidget();
    if (!receiver || !window_->centralWidget()->isAncestorOf(receiver)) {
        // After a menu closes with Esc the menu bar keeps the keyboard until a second Esc; its
        // access letters there choose a menu command, and no field hears the key.
        p.description = QStringLiteral("%1 in the menu bar").arg(describe(stroke));
        log(p.description);
        testing::send(receiver ? receiver : window_.get(), stroke);
        return p;
    }
    p.description = QStringLiteral("%1 in %2").arg(describe(stroke), focus);
    QWidget *control = controlNamed(focus);
    auto *list = qobject_cast<QComboBox *>(control);
    QLineEdit *box = editFieldOf(control);
    p.triesToLeave = isFocusKey(stroke);
    // Keys typed into a text box or list run no command; a button takes Space, and the menu bar
    // its access keys.
    if (!isMenuAccessKey(stroke) && !qobject_cast<QAbstractButton *>(control))
        p.commands = QList<Command> {};

    // The menu bar takes its access keys before the field hears them.
    if (box && !isMenuAccessKey(stroke)) {
        const EditState state = EditState::of(*box);
        const FilteredField *filter = filterOf(focus);
        p.edited = focus;
        if (filter && stroke.committed) {
            // A commit of nothing the field takes leaves even a selection as it was.
            Stroke reaching = stroke;
            reaching.text = acceptedCommit(*filter, stroke.text);
            p.edit = reaching.text.isEmpty()
                ? Expectation::exactly(state.text)
                : afterKey(state, reaching, QGuiApplication::clipboard()->text());
        } else if (filter && !filterLetsThrough(*filter, stroke)) {
            p.edit = Expectation::exactly(state.text);
        } else if (list && listStep(stroke) != 0) {
            const int to = list->currentIndex() + listStep(stroke);
            if (to >= 0 && to < list->count() && to != list->currentIndex()) {
                p.edit = Expectation::exactly(list->itemText(to));
                p.pickedList = focus;
                p.pickedEntry = list->itemText(to);
                p.mayPick = true;
            } else {
                p.edit = Expectation::exactly(state.text);
            }
        } else if (list && opensList(stroke)) {
            p.edit = Expectation::exactly(state.text);
        } else {
            p.edit = afterKey(state, stroke, QGuiApplication::clipboard()->text());
        }
    }
    log(p.description);
    testing::send(receiver, stroke);
    return p;
}

RandomUser::Prediction RandomUser::pasteText()
{
    // The user pastes where the box takes text: the context menu offers no Paste in a read-only
    // box, and QLineEdit::paste() itself does not refuse one.
    QStringList fields;
    for (const QString &name : texts_.keys()) {
        const QLineEdit *box = editFieldOf(controlNamed(name));
        if ((box && !box->isReadOnly()) || name == u"jss")
            fields << name;
    }
    // Now and then the engineer pastes the same text again into the same field.
    if (!lastPasted_.isEmpty() && fields.contains(lastPasted_) && dice_.percent(15))
        return pasteInto(lastPasted_, QGuiApplication::clipboard()->text(), false);
    lastPasted_ = fields.at(dice_.below(int(fields.size())));
    return pasteInto(lastPasted_, randomText(dice_), false);
}

RandomUser::Prediction RandomUser::pasteInto(
    const QString &field, const QString &text, bool overAll)
{
    QGuiApplication::clipboard()->setText(text);
    const QString clipboard = QGuiApplication::clipboard()->text();

    Prediction p;
    p.commands = QList<Command> {};
    p.edited = field;
    QWidget *control = controlNamed(field);
    if (auto *sheet = qobject_cast<QPlainTextEdit *>(control)) {
        p.description = QStringLiteral("paste \"%1\" into %2").arg(forLog(clipboard), field);
        p.edit = Expectation::exactly(texts_.value(field));
        log(p.description);
        sheet->paste();
        return p;
    }

    // Where the text goes: at a place in the text, over a stretch of it, or over all of it.
    QLineEdit *box = editFieldOf(control);
    const QString shown = box->text();
    const int n = int(shown.size());
    switch (overAll ? 1 : dice_.below(4)) {
    case 0:
        box->setCursorPosition(boundary(shown, dice_.between(0, n)));
        break;
    case 1:
        box->selectAll();
        break;
    case 2: {
        const int from = boundary(shown, dice_.between(0, n));
        const int to = boundary(shown, dice_.between(from, n));
        box->setSelection(from, to - from);
        break;
    }
    default:
        box->end(false);
        break;
    }
    const EditState state = EditState::of(*box);
    p.edit = afterPaste(state, clipboard);
    p.description = state.hasSelection() ? QStringLiteral("paste \"%1\" into %2 over %3+%4")
                                               .arg(forLog(clipboard), field)
                                               .arg(state.selectionStart)
                                               .arg(state.selectionLength)
                                         : QStringLiteral("paste \"%1\" into %2 at %3")
                                               .arg(forLog(clipboard), field)
                                               .arg(state.cursor);
    log(p.description);
    box->paste();
    return p;
}

RandomUser::Prediction RandomUser::clickControl()
{
    // In the order of their names: the order of the children changes from run to run, and the
    // seed must pick the same control every time.
    QWidgetList named;
    for (QWidget *widget : window_->centralWidget()->findChildren<QWidget *>())
        if (controlNameOf(*window_, widget) == widget->objectName() && widget->isVisible())
            named << widget;
    std::ranges::sort(named, {}, &QWidget::objectName);
    QWidgetList controls;
    for (QWidget *widget : named) {
        controls << widget;
        // The buttons are what the engineer clicks most.
        if (qobject_cast<QAbstractButton *>(widget))
            controls << widget << widget << widget << widget << widget;
    }
    QWidget *target = controls.at(dice_.below(int(controls.size())));
    if (qobject_cast<QComboBox *>(target) && dice_.percent(50))
        return clickOn(target, QPoint(target->width() - 4, target->height() / 2),
            QStringLiteral("drop-down button"));
    return clickOn(target, target->rect().center(), QStringLiteral("centre"));
}

RandomUser::Prediction RandomUser::clickOn(QWidget *target, QPoint local, const QString &where)
{
    const QPoint at = target->mapTo(window_.get(), local);
    const QString hit = controlNameOf(*window_, window_->childAt(at));

    Prediction p;
    p.description
        = QStringLiteral("click %1 of %2 (on %3)").arg(where, controlNameOf(*window_, target), hit);
    QWidget *hitControl = controlNamed(hit);
    p.triesToLeave = hitControl && hit != focusedControl() && takesFocusByClick(hitControl);
    if (hit == u"Command1")
        p.commands = QList<Command> { Command::Calculate };
    else if (hit == u"Command2")
        p.commands = QList<Command> { Command::Clear };
    else
        p.commands = QList<Command> {};
    log(p.description);
    testing::clickInWindow(window_.get(), at);
    return p;
}

RandomUser::Prediction RandomUser::chooseMenuCommand()
{
    int weights[std::size(kMenuCommands)];
    std::ranges::transform(kMenuCommands, weights, &MenuCommand::weight);
    const MenuCommand &row = kMenuCommands[dice_.weighted(weights)];
    Prediction p;
    p.description = QStringLiteral("menu command %1").arg(QLatin1String(row.action));
    p.commands = QList<Command> { row.command };
    log(p.description);
    testing::controlNamed<QAction>(*window_, row.action)->trigger();
    return p;
}

RandomUser::Prediction RandomUser::clickMenuBar()
{
    QMenuBar *bar = window_->menuBar();
    const QList<QAction *> titles = bar->actions();
    QAction *title = titles.at(dice_.below(int(titles.size())));
    Prediction p;
    p.description = QStringLiteral("click %1 on the menu bar").arg(title->objectName());
    // 计算 acts at once; the other two open their menus.
    p.commands = title->menu() ? QList<Command> {} : QList<Command> { *commandOfAction(title) };
    log(p.description);
    testing::clickInWindow(
        window_.get(), bar->mapTo(window_.get(), bar->actionGeometry(title).center()));
    return p;
}

RandomUser::Prediction RandomUser::actInOpenList(QComboBox *list)
{
    QAbstractItemView *view = list->view();
    if (!QTest::qWaitForWindowExposed(view->window()))
        qWarning("the drop-down list of %s is not shown", qPrintable(list->objectName()));
    // The list's own timers of a double-click interval run out before the engineer reacts.
    QTest::qWait(2 * kDoubleClickMs);
    Prediction p;
    p.pickedList = list->objectName();
    p.edited = list->objectName();
    p.mayPick = true;
    p.commands = QList<Command> {};
    const QString now = list->currentText();
    if (dice_.percent(50)) {
        const int row = dice_.below(list->count());
        p.pickedEntry = list->itemText(row);
        p.edit = Expectation::exactly(*p.pickedEntry);
        p.description = QStringLiteral("click \"%1\" in the open list of %2")
                            .arg(*p.pickedEntry, list->objectName());
        log(p.description);
        const QRect item = view->visualRect(list->model()->index(row, 0));
        testing::clickInWindow(
            view->window(), view->viewport()->mapTo(view->window(), item.center()));
        return p;
    }
    const Stroke stroke = randomListStroke(dice_);
    const QModelIndex highlighted = view->currentIndex();
    const bool chooses = stroke.key == Qt::Key_Return || stroke.key == Qt::Key_Enter;
    if (chooses && highlighted.isValid()) {
        p.pickedEntry = list->itemText(highlighted.row());
        p.edit = Expectation::exactly(*p.pickedEntry);
    } else {
        p.edit = Expectation::exactly(now);
    }
    p.description = QStringLiteral("%1 in the open list of %2 (highlighted: %3)")
                        .arg(describe(stroke), list->objectName())
                        .arg(highlighted.row());
    log(p.description);
    testing::send(view, stroke);
    return p;
}

RandomUser::Prediction RandomUser::actInOpenMenu(QMenu *menu)
{
    if (!QTest::qWaitForWindowExposed(menu))
        qWarning("the menu %s is not shown", qPrintable(menu->objectName()));
    Prediction p;
    if (dice_.percent(50)) {
        const QList<QAction *> items = menu->actions();
        QAction *item = items.at(dice_.below(int(items.size())));
        p.description = QStringLiteral("click %1 in the open menu").arg(item->objectName());
        p.commands = QList<Command> { *commandOfAction(item) };
        log(p.description);
        testing::clickInWindow(menu, menu->actionGeometry(item).center());
        return p;
    }
    const Stroke stroke = randomMenuStroke(dice_);
    p.description
        = QStringLiteral("%1 in the open menu %2").arg(describe(stroke), menu->objectName());
    log(p.description);
    testing::send(menu, stroke);
    return p;
}

RandomUser::Prediction RandomUser::actInAbout(QWidget *about)
{
    about->activateWindow();
    if (!QTest::qWaitForWindowActive(about))
        qWarning("the About window did not become active");
    Prediction p;
    p.commands = QList<Command> {};
    switch (dice_.below(3)) {
    case 0: {
        auto *ok = about->findChild<QAbstractButton *>(QStringLiteral("cmdOK"));
        p.description = QStringLiteral("click cmdOK in the About window");
        p.closesAbout = true;
        log(p.description);
        testing::clickInWindow(about, ok->mapTo(about, ok->rect().center()));
        break;
    }
    case 1: {
        const Stroke stroke = randomAboutStroke(dice_);
        // Enter and Esc close it anywhere; Space presses cmdOK, which always has the focus.
        p.closesAbout = stroke.key == Qt::Key_Return || stroke.key == Qt::Key_Enter
            || stroke.key == Qt::Key_Escape || stroke.key == Qt::Key_Space;
        p.description = QStringLiteral("%1 in the About window").arg(describe(stroke));
        log(p.description);
        QWidget *focus = QApplication::focusWidget();
        testing::send(focus && about->isAncestorOf(focus) ? focus : about, stroke);
        break;
    }
    default:
        p.description = QStringLiteral("close box of the About window");
        p.closesAbout = true;
        log(p.description);
        about->close();
        break;
    }
    return p;
}

RandomUser::Prediction RandomUser::enterSensibleValue()
{
    QStringList fields;
    for (const QString &name : texts_.keys())
        if (!sensibleValue(dice_, name).isEmpty())
            fields << name;
    plan_.push_back(enter(fields.at(dice_.below(int(fields.size())))));
    return doPlanned();
}

std::function<RandomUser::Prediction()> RandomUser::enter(const QString &field)
{
    // The engineer clicks into the field, then puts the value over all of its text.
    plan_.push_back([this, field] {
        QWidget *control = controlNamed(field);
        QWidget *area = qobject_cast<QComboBox *>(control) ? editFieldOf(control) : control;
        return clickOn(area, area->rect().center(), QStringLiteral("centre"));
    });
    return [this, field] { return pasteInto(field, sensibleValue(dice_, field), true); };
}

RandomUser::Prediction RandomUser::planCalculation()
{
    const auto click = [this](const char *button) {
        return [this, button] {
            QWidget *target = testing::controlNamed<QWidget>(*window_, button);
            return clickOn(target, target->rect().center(), QStringLiteral("centre"));
        };
    };
    for (const Field field : kSlabInputs)
        plan_.push_back(enter(testing::nameOf(field)));
    plan_.push_back(enter(QStringLiteral("Combo1")));
    plan_.push_back(enter(QStringLiteral("Combo2")));
    plan_.push_back(click("Command2"));
    plan_.push_back(click("Command1"));
    return doPlanned();
}

} // namespace quarn::random_user
