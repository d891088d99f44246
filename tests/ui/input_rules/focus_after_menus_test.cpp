// The checks that run when the focus leaves a grade list or the length, after a menu of the menu
// bar was opened and closed with Esc. The menu bar keeps the keyboard until the next press; that
// press, on another control, still leaves the list or the length. A click that closes an open
// menu, or the open drop-down of a list, only closes it.
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>
#include <QWindow>

#include <memory>

#include "tests/ui/helpers/clicks.h"
#include "tests/ui/helpers/scripted_messages.h"
#include "tests/ui/helpers/window_fields.h"
#include "ui/main_window/form1.h"

using namespace quarn;
using namespace quarn::testing;

namespace {

QString textOf(const Form1 &w, const QString &field)
{
    if (const auto *list = controlNamed<QComboBox>(w, field))
        return list->currentText();
    return controlNamed<QLineEdit>(w, field)->text();
}

// Clicks into a text box or list and gives it a text as if typed; returns the control.
QWidget *clickAndType(const Form1 &w, const QString &field, const QString &typed)
{
    QWidget *control = controlNamed<QWidget>(w, field);
    if (auto *list = qobject_cast<QComboBox *>(control)) {
        clickAsUser(list->lineEdit());
        list->setEditText(typed);
    } else {
        clickAsUser(control);
        qobject_cast<QLineEdit *>(control)->setText(typed);
    }
    return control;
}

// Opens a menu of the menu bar with a click on its title.
QMenu *openMenu(Form1 &w, const QString &menu)
{
    QMenuBar *bar = w.menuBar();
    auto *opened = controlNamed<QMenu>(w, menu);
    clickInWindow(&w, bar->mapTo(&w, bar->actionGeometry(opened->menuAction()).center()));
    return opened;
}

// Opens the drop-down of a list with a click on the list's arrow; returns the window that holds
// the drop-down.
QWidget *openList(Form1 &w, const QString &list)
{
    auto *opened = controlNamed<QComboBox>(w, list);
    QStyleOptionComboBox option;
    option.initFrom(opened);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QRect arrow = opened->style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, opened);
    clickAsUser(opened, arrow.center());
    return opened->view()->window();
}

// Opens the menu or the list of that name; returns the window that opened.
QWidget *openPopup(Form1 &w, const QString &name)
{
    if (controlNamed<QComboBox>(w, name))
        return openList(w, name);
    return openMenu(w, name);
}

// A click on control while a menu or a drop-down (popup) is open. The popup holds the mouse, as
// it does on a desktop, so the press goes to the popup wherever it is; the release, once the
// popup is gone, to the window.
void clickWhileOpen(QWidget *popup, QWidget *control)
{
    const QPoint centre = control->mapToGlobal(control->rect().center());
    QWidget *window = control->window();
    QTest::mouseMove(popup->windowHandle(), popup->mapFromGlobal(centre));
    QTest::mousePress(
        popup->windowHandle(), Qt::LeftButton, Qt::NoModifier, popup->mapFromGlobal(centre));
    QTest::mouseRelease(
        window->windowHandle(), Qt::LeftButton, Qt::NoModifier, window->mapFromGlobal(centre));
}

} // namespace

class FocusAfterMenusTest : public QObject
{
    Q_OBJECT

private:
    ScriptedMessages messages_;
    std::unique_ptr<Form1> w_;

private slots:
    void init();
    void cleanup() { w_.reset(); }
    void leavingAfterAMenu_data();
    void leavingAfterAMenu();
    void clickOnlyClosesThePopup_data();
    void clickOnlyClosesThePopup();
    void clickAfterThePopupClosedActs_data();
    void clickAfterThePopupClosedActs();
};

void FocusAfterMenusTest::init()
{
    messages_.boxes.clear();
    w_ = std::make_unique<Form1>(nullptr, &messages_);
    w_->show();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
}

void FocusAfterMenusTest::leavingAfterAMenu_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("written"); // the field the check writes
    QTest::addColumn<QString>("text"); // and what it shows then
    QTest::addColumn<int>("boxes");
    QTest::addColumn<QString>("focus"); // where the focus is afterwards

    for (const char *menu : { "mnufle", "mnuhlp" }) {
        QTest::addRow("%s, length 2 to Text8", menu) << menu << "Textlen"
                                                     << "2"
                                                     << "Text8"
                                                     << "Texthd"
                                                     << "200" << 0 << "Text8";
        QTest::addRow("%s, length 2 to Calculate", menu) << menu << "Textlen"
                                                         << "2"
                                                         << "Command1"
                                                         << "Texthd"
                                                         << "200" << 0 << "Command1";
        QTest::addRow("%s, C45 refused", menu) << menu << "Combo1"
                                               << "C45"
                                               << "Text8"
                                               << "Combo1"
                                               << "C20" << 1 << "Combo1";
        QTest::addRow("%s, Hpb235 refused before Calculate", menu) << menu << "Combo2"
                                                                   << "Hpb235"
                                                                   << "Command1"
                                                                   << "Combo2"
                                                                   << "HPB235" << 1 << "Combo2";
        QTest::addRow("%s, c30 taken", menu) << menu << "Combo1"
                                             << "c30"
                                             << "Text8"
                                             << "Combo1"
                                             << "c30" << 0 << "Text8";
    }
}

void FocusAfterMenusTest::leavingAfterAMenu()
{
    QFETCH(QString, menu);
    QFETCH(QString, from);
    QFETCH(QString, typed);
    QFETCH(QString, to);
    QFETCH(QString, written);
    QFETCH(QString, text);
    QFETCH(int, boxes);
    QFETCH(QString, focus);

    clickAndType(*w_, from, typed);

    QMenu *opened = openMenu(*w_, menu);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QTest::keyClick(opened, Qt::Key_Escape);
    QVERIFY(!opened->isVisible());

    clickAsUser(controlNamed<QWidget>(*w_, to));
    QCOMPARE(textOf(*w_, written), text);
    QCOMPARE(messages_.boxes.size(), qsizetype(boxes));
    if (boxes)
        QCOMPARE(messages_.boxes.front().text, QStringLiteral("请正确输入!"));
    QCOMPARE(w_->focusWidget(), controlNamed<QWidget>(*w_, focus));
    // A refusal keeps the click from the button too.
    if (to == u"Command1")
        QCOMPARE(textOf(*w_, QStringLiteral("Text6")).isEmpty(), boxes != 0);
}

// The control under the click gets neither the press nor the focus: the checks of the control
// the focus is in do not run, and neither does Calculate. A list's drop-down opens from the list
// the focus is in.
void FocusAfterMenusTest::clickOnlyClosesThePopup_data()
{
    QTest::addColumn<QString>("popup"); // the menu or the list opened
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("to");

    for (const char *to : { "Command1", "Text8" }) {
        for (const char *menu : { "mnufle", "mnuhlp" }) {
            QTest::addRow("%s, length 2, %s", menu, to) << menu << "Textlen"
                                                        << "2" << to;
            QTest::addRow("%s, C45, %s", menu, to) << menu << "Combo1"
                                                   << "C45" << to;
        }
        QTest::addRow("concrete list, C45, %s", to) << "Combo1"
                                                    << "Combo1"
                                                    << "C45" << to;
        QTest::addRow("steel list, Hpb235, %s", to) << "Combo2"
                                                    << "Combo2"
                                                    << "Hpb235" << to;
        QTest::addRow("slab bar list, 8, %s", to) << "Combo7"
                                                  << "Combo7"
                                                  << "8" << to;
    }
}

void FocusAfterMenusTest::clickOnlyClosesThePopup()
{
    QFETCH(QString, popup);
    QFETCH(QString, from);
    QFETCH(QString, typed);
    QFETCH(QString, to);

    QWidget *source = clickAndType(*w_, from, typed);
    const QString thickness = textOf(*w_, QStringLiteral("Texthd"));

    QWidget *opened = openPopup(*w_, popup);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    clickWhileOpen(opened, controlNamed<QWidget>(*w_, to));
    QTRY_VERIFY(!opened->isVisible());
    // Qt on Windows hands a press on through the event queue: let it arrive if it comes.
    QTest::qWait(100);

    QCOMPARE(w_->focusWidget(), source);
    QCOMPARE(textOf(*w_, from), typed);
    QCOMPARE(textOf(*w_, QStringLiteral("Texthd")), thickness);
    QCOMPARE(messages_.boxes.size(), qsizetype(0));
    QCOMPARE(textOf(*w_, QStringLiteral("Text6")), QString());
}

// Only the closing press is held back: the next click on Calculate calculates.
void FocusAfterMenusTest::clickAfterThePopupClosedActs_data()
{
    QTest::addColumn<QString>("popup");
    QTest::newRow("file menu") << "mnufle";
    QTest::newRow("concrete list") << "Combo1";
}

void FocusAfterMenusTest::clickAfterThePopupClosedActs()
{
    QFETCH(QString, popup);
    QWidget *opened = openPopup(*w_, popup);
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QWidget *calculate = controlNamed<QWidget>(*w_, "Command1");
    clickWhileOpen(opened, calculate);
    QTRY_VERIFY(!opened->isVisible());

    clickAsUser(calculate);
    QCOMPARE(w_->focusWidget(), calculate);
    QCOMPARE(textOf(*w_, QStringLiteral("Text6")), QStringLiteral("12.225"));
}

QTEST_MAIN(FocusAfterMenusTest)
#include "focus_after_menus_test.moc"
