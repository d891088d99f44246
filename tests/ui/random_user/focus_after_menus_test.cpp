// The checks that run when the focus leaves a grade list or the length, after a menu of the menu
// bar was opened and closed with Esc. The menu bar keeps the keyboard until the next press; that
// press, on another control, still leaves the list or the length.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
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

// The name must belong to a combo box or a line edit: whatever is not found as a combo box is read
// as a line edit.
QString TextOf(const Form1 &w, const QString &field)
{
    if (const auto *list = controlNamed<QComboBox>(w, field))
        return list->currentText();
    return controlNamed<QLineEdit>(w, field)->text();
}

} // namespace

// Each row runs on a fresh window: put a text in the field, open and close a menu, press another
// control, then compare texts, boxes and focus.
class FocusAfterMenusTest : public QObject
{
    Q_OBJECT

private slots:
    void leavingAfterAMenu_data();
    void leavingAfterAMenu();
};

// The refused rows expect the default name in the list and the focus still there; the others
// expect the focus on the pressed control.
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

    // Five rows for each of the two menus, ten in all, as the outcome must not depend on which
    // menu was opened.
    for (const char *menu : { "mnufle", "mnuhlp" }) {
        // Leaving a length of 2 writes 200 into Texthd and shows no box.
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
        // Taken although in lower case, and left as typed: the check must not rewrite it to C30.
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

    // Declared before the window, which is given its address, so that it is destroyed after the
    // window.
    ScriptedMessages messages;
    Form1 w(nullptr, &messages);
    w.show();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QWidget *source = controlNamed<QWidget>(w, from);
    auto *list = qobject_cast<QComboBox *>(source);
    // An editable combo box takes text through its inner line edit, so the click goes there. The
    // focus has to be in the field before the menu opens, or the last click would have nothing to
    // leave.
    clickAsUser(list ? list->lineEdit() : source);
    if (list)
        list->setEditText(typed);
    else
        qobject_cast<QLineEdit *>(source)->setText(typed);

    QMenuBar *bar = w.menuBar();
    auto *opened = controlNamed<QMenu>(w, menu);
    // actionGeometry() is in the menu bar's coordinates; mapTo() turns its centre into the
    // window's, which the click is given in.
    clickInWindow(&w, bar->mapTo(&w, bar->actionGeometry(opened->menuAction()).center()));
    // The key goes to the menu itself, so the menu has to be on screen first.
    QVERIFY(QTest::qWaitForWindowExposed(opened));
    QTest::keyClick(opened, Qt::Key_Escape);
    QVERIFY(!opened->isVisible());

    clickAsUser(controlNamed<QWidget>(w, to));
    QCOMPARE(TextOf(w, written), text);
    QCOMPARE(messages.boxes.size(), qsizetype(boxes));
    if (boxes)
        QCOMPARE(messages.boxes.front().text, QStringLiteral("请正确输入!"));
    // w.focusWidget() is the window's own focus child; a refused row finds it on the list it tried
    // to leave.
    QCOMPARE(w.focusWidget(), controlNamed<QWidget>(w, focus));
    // A refusal keeps the click from the button too.
    if (to == u"Command1")
        QCOMPARE(TextOf(w, QStringLiteral("Text6")).isEmpty(), boxes != 0);
}

QTEST_MAIN(FocusAfterMenusTest)
#include "focus_after_menus_test.moc"
