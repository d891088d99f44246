// The check on the grade lists: it runs when the focus is about to leave a list for another control
// of the main window, and only then.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <memory>

#include "tests/ui/helpers/user_input.h"

using namespace quarn;
using namespace quarn::testing;

namespace {

// A key press and a mouse click reach the focus change by different ways, so the check has to hold
// for both. A click target must be a control that takes the focus, or the list would keep it and
// the accepted rows would fail.
enum class Leave { Tab, ShiftTab, ClickOnCover, ClickOnResultBox };

// Compared as a whole box, so a change of its text, title or buttons fails the refused rows.
const ShownBox kRefusal { QStringLiteral("请正确输入!"), QStringLiteral("输入错误"),
    commands::MessageButtons::Ok, {} };

} // namespace

// QTest::addColumn and QFETCH carry the value as a meta type. The macro specialises a Qt template,
// so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Leave)

class GradeCheckTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void leavingWithTypedText_data();
    void leavingWithTypedText();
    void pickedEntryPasses_data();
    void pickedEntryPasses();
    void leavingAgainAfterRefusalPasses();
    void refusedGradeStopsTheCalculateButton();
    void menuCalculatesWithTheTextAsItStands();
    void noFocusMoveRunsNoCheck_data();
    void noFocusMoveRunsNoCheck();

private:
    void leave(Leave way) const;

    std::unique_ptr<MainWindow> w_;
};

// Qt Test calls this before each row, not once per function, so a refusal or a typed text cannot
// reach the next row.
void GradeCheckTest::init()
{
    w_ = std::make_unique<MainWindow>();
}

// Runs after a failed row too. Resetting here destroys the old window before init() builds the
// next; assignment alone would build the new one while the old still lived.
void GradeCheckTest::cleanup()
{
    w_.reset();
}

// Only sends the input and leaves the checks to the caller, since a refused grade keeps the focus
// in the list.
void GradeCheckTest::leave(Leave way) const
{
    switch (way) {
    case Leave::Tab:
        return send(kTab);
    case Leave::ShiftTab:
        return send(kShiftTab);
    case Leave::ClickOnCover:
        return clickAsUser(w_->box("Textbhc"));
    case Leave::ClickOnResultBox:
        return clickAsUser(w_->box("Text6"));
    }
}

void GradeCheckTest::leavingWithTypedText_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<Leave>("way");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("after");

    struct Row
    {
        const char *name;
        const char *list;
        const char *typed;
        Leave way;
        bool accepted;
        // For accepted rows this is the typed text unchanged, so c30 is not turned into C30. For
        // refused rows it is the grade put in its place, C20 or HPB235.
        const char *after;
    };
    // Case and spaces count: HRB335 and hrb400 pass but Hpb235 does not, and a space before or
    // after C20 is not trimmed away.
    const Row rows[] = {
        { "c30 in lower case", "Combo1", "c30", Leave::Tab, true, "c30" },
        { "C40, not an entry", "Combo1", "C40", Leave::ShiftTab, true, "C40" },
        { "c40 by a click", "Combo1", "c40", Leave::ClickOnCover, true, "c40" },
        { "hrb400 in lower case", "Combo2", "hrb400", Leave::Tab, true, "hrb400" },
        { "HRB335 by a click", "Combo2", "HRB335", Leave::ClickOnResultBox, true, "HRB335" },
        { "C45 by Tab", "Combo1", "C45", Leave::Tab, false, "C20" },
        { "C45 by Shift+Tab", "Combo1", "C45", Leave::ShiftTab, false, "C20" },
        { "C45 by a click", "Combo1", "C45", Leave::ClickOnCover, false, "C20" },
        { "empty concrete", "Combo1", "", Leave::Tab, false, "C20" },
        { "space before C20", "Combo1", " C20", Leave::Tab, false, "C20" },
        { "C20 and a space", "Combo1", "C20 ", Leave::ClickOnResultBox, false, "C20" },
        { "mixed case Hpb235", "Combo2", "Hpb235", Leave::Tab, false, "HPB235" },
        { "HRB500", "Combo2", "HRB500", Leave::ClickOnCover, false, "HPB235" },
        { "empty steel", "Combo2", "", Leave::ShiftTab, false, "HPB235" },
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << QByteArray(row.list) << QString::fromUtf8(row.typed) << row.way
                                << row.accepted << QString::fromUtf8(row.after);
}

void GradeCheckTest::leavingWithTypedText()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, typed);
    QFETCH(Leave, way);
    QFETCH(bool, accepted);
    QFETCH(QString, after);

    QComboBox *grade = w_->list(list.constData());
    clickIntoList(grade);
    QVERIFY(grade->hasFocus());
    retype(typed);
    // Taken before leaving, so that a text already altered while typing, by completion for
    // example, is not mistaken for the work of the check.
    QCOMPARE(grade->currentText(), typed);

    leave(way);
    QCOMPARE(grade->currentText(), after);
    QCOMPARE(grade->hasFocus(), !accepted);
    // The whole list is compared, so a refusal reported twice fails as well.
    QCOMPARE(w_->messages.boxes, accepted ? QList<ShownBox> {} : QList<ShownBox> { kRefusal });
}

void GradeCheckTest::pickedEntryPasses_data()
{
    QTest::addColumn<QByteArray>("list");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<PickWay>("way");
    QTest::newRow("C35 by mouse") << QByteArray("Combo1") << "C35" << PickWay::MouseInOpenList;
    QTest::newRow("C25 by keys") << QByteArray("Combo1") << "C25" << PickWay::KeysInOpenList;
    QTest::newRow("C30 by arrows") << QByteArray("Combo1") << "C30" << PickWay::ArrowsInClosedList;
    QTest::newRow("HRB400 by mouse")
        << QByteArray("Combo2") << "HRB400" << PickWay::MouseInOpenList;
    QTest::newRow("HRB335 by arrows")
        << QByteArray("Combo2") << "HRB335" << PickWay::ArrowsInClosedList;
}

void GradeCheckTest::pickedEntryPasses()
{
    QFETCH(QByteArray, list);
    QFETCH(QString, entry);
    QFETCH(PickWay, way);

    QComboBox *grade = w_->list(list.constData());
    pick(grade, entry, way);
    // A failed check inside a helper returns only from the helper, so the test asks here before it
    // goes on.
    if (QTest::currentTestFailed())
        return;
    QVERIFY(grade->hasFocus());
    send(kTab);
    QVERIFY(!grade->hasFocus());
    QCOMPARE(grade->currentText(), entry);
    QVERIFY(w_->messages.boxes.isEmpty());
}

// HRB is refused and HPB235 put in its place; the second Tab then checks the text the refusal
// itself wrote. If that failed too, the user could not leave the list.
void GradeCheckTest::leavingAgainAfterRefusalPasses()
{
    QComboBox *steel = w_->list("Combo2");
    clickIntoList(steel);
    retype(QStringLiteral("HRB"));
    send(kTab);
    QVERIFY(steel->hasFocus());
    QCOMPARE(steel->currentText(), QStringLiteral("HPB235"));

    send(kTab);
    QVERIFY(!steel->hasFocus());
    QCOMPARE(steel->currentText(), QStringLiteral("HPB235"));
    // Boxes add up over the test, so the single entry is the refusal from the first Tab.
    QCOMPARE(w_->messages.boxes, QList<ShownBox> { kRefusal });
}

void GradeCheckTest::refusedGradeStopsTheCalculateButton()
{
    QComboBox *concrete = w_->list("Combo1");
    QPushButton *calculate = w_->control<QPushButton>("Command1");
    clickIntoList(concrete);
    retype(QStringLiteral("C45"));

    clickAsUser(calculate);
    QCOMPARE(concrete->currentText(), QStringLiteral("C20"));
    QVERIFY(concrete->hasFocus());
    // The empty moment shows that the refused click did not calculate.
    QCOMPARE(w_->text("Text6"), QString());
    QCOMPARE(w_->messages.boxes, QList<ShownBox> { kRefusal });

    // The reset grade passes, so the next click calculates.
    clickAsUser(calculate);
    QVERIFY(calculate->hasFocus());
    QCOMPARE(w_->text("Text6"), QStringLiteral("12.225"));
    QCOMPARE(w_->messages.boxes.size(), 1);
}

void GradeCheckTest::menuCalculatesWithTheTextAsItStands()
{
    QComboBox *concrete = w_->list("Combo1");
    clickIntoList(concrete);
    retype(QStringLiteral("C45"));

    w_->chooseCalculateFromMenu();
    QCOMPARE(concrete->currentText(), QStringLiteral("C45"));
    QVERIFY(concrete->hasFocus());
    // The calculation ran: the moment is shown before the grades are looked up, and C45 has no
    // strengths, which the calculation reports itself.
    QCOMPARE(w_->text("Text6"), QStringLiteral("12.225"));
    QCOMPARE(w_->messages.boxes.size(), 1);
    QVERIFY(w_->messages.boxes.front().text != kRefusal.text);
}

// The texts select the branches of the test. The last branch has no condition of its own, so a
// misspelt text would run the Alt steps instead of failing.
void GradeCheckTest::noFocusMoveRunsNoCheck_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("its own drop-down opens") << "own list";
    QTest::newRow("a click on the beam frame") << "frame";
    QTest::newRow("a click on its own edit field") << "own field";
    QTest::newRow("another window becomes active") << "other window";
    QTest::newRow("the Alt key opens the menu bar") << "menu bar";
}

void GradeCheckTest::noFocusMoveRunsNoCheck()
{
    QFETCH(QString, what);
    QComboBox *concrete = w_->list("Combo1");
    clickIntoList(concrete);
    // C45 would be refused on leaving, so a check run by mistake would show itself: the text would
    // become C20 and a box would be recorded.
    retype(QStringLiteral("C45"));

    // Declared outside the branches so that the other window is still open during the final
    // comparisons.
    std::unique_ptr<QWidget> other;
    if (what == u"own list") {
        openListByMouse(concrete);
        QVERIFY(QTest::qWaitForWindowExposed(concrete->view()->window()));
        concrete->hidePopup();
    } else if (what == u"frame") {
        QWidget *frame = w_->control("Frame2");
        clickAsUser(frame, QPoint(frame->width() - 5, frame->height() - 5));
    } else if (what == u"own field") {
        clickIntoList(concrete);
    } else if (what == u"other window") {
        other = std::make_unique<QWidget>();
        other->show();
        other->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(other.get()));
        QVERIFY(!concrete->hasFocus());
    } else {
        // Alt alone puts the keyboard on the menu bar; Escape hands it back to the list.
        send(key(Qt::Key_Alt, {}, Qt::AltModifier));
        // Proves that Alt really took the focus; otherwise the row would pass without testing
        // anything.
        QVERIFY(!concrete->hasFocus());
        send(key(Qt::Key_Escape, QStringLiteral("\x1b")));
    }
    QCOMPARE(concrete->currentText(), QStringLiteral("C45"));
    QVERIFY(w_->messages.boxes.isEmpty());
    // focusWidget() names the control that holds the focus within the form even while another
    // window is active, when hasFocus() is false.
    QCOMPARE(w_->form->focusWidget(), concrete);
}

QTEST_MAIN(GradeCheckTest)
#include "grade_check_test.moc"
