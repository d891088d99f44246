// The slab thickness that follows the projection length each time the focus leaves Textlen for
// another control of the main window.
#include <QPushButton>
#include <QTest>

#include <memory>

#include "tests/ui/helpers/user_input.h"

using namespace quarn::testing;

namespace {

// Types a projection length into Textlen of a fresh main window, moves the focus on or holds it
// there, and reads the slab thickness in Texthd. The thickness in millimetres is 100 times the
// length in metres, so 1.25 gives 125. The tests split into focus moves that derive it, lengths
// that leave it as it was, and actions that keep the focus in Textlen and so derive nothing.
// typeLength leaves the caret in Textlen, and each test then decides what happens next.
enum class Leave { Tab, ShiftTab, ClickOnCover, ClickOnConcreteList };

} // namespace

// Lets a test row carry a Leave value and QFETCH read it back. The macro specialises a Qt
// template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Leave)

class ThicknessTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs before every data row, so each row starts from the initial texts, 1.5 and 150.
    void init();
    void cleanup();

    void followsTheLength_data();
    void followsTheLength();
    void everyWayOfLeaving_data();
    void everyWayOfLeaving();
    void unusableLengthLeavesTheThickness_data();
    void unusableLengthLeavesTheThickness();
    void handTypedThicknessIsOverwritten();
    void noFocusMoveDerivesNothing_data();
    void noFocusMoveDerivesNothing();
    void calculateClickedFromTheLengthUsesTheDerivedThickness();

private:
    // Puts the caret in Textlen, types the length over its text.
    void typeLength(const QString &length) const;

    std::unique_ptr<MainWindow> w_;
};

void ThicknessTest::init()
{
    w_ = std::make_unique<MainWindow>();
}

void ThicknessTest::cleanup()
{
    w_.reset();
}

// A failed comparison in here returns from this helper only; the calling test still runs on,
// already marked as failed.
void ThicknessTest::typeLength(const QString &length) const
{
    clickAsUser(w_->box("Textlen"));
    retype(length);
    QCOMPARE(w_->text("Textlen"), length);
}

void ThicknessTest::followsTheLength_data()
{
    QTest::addColumn<QString>("length");
    QTest::addColumn<QString>("thickness");
    QTest::newRow("1.5 m, the initial texts agree") << "1.5"
                                                    << "150";
    QTest::newRow("1.25 m") << "1.25"
                            << "125";
    // 0.125 is exact in binary, so the product is exactly 12.5 and the tie goes to the even
    // neighbour.
    QTest::newRow("0.125 m, a half goes to the even 12") << "0.125"
                                                         << "12";
    QTest::newRow("0.135 m lies above the half") << "0.135"
                                                 << "14";
    // The nearest 32-bit float is about 0.144999996, so the product stays just under 14.5.
    QTest::newRow("0.145 m lies below the half") << "0.145"
                                                 << "14";
    QTest::newRow("0.155 m lies above the half") << "0.155"
                                                 << "16";
    // As a 32-bit float the length is about 0.01499999966, and 100 times that is 1.499999966,
    // which rounds to 1. Squeezed into 32 bits the product would become 1.5 and round to 2.
    QTest::newRow("0.015 m, the product is not rounded to 32 bits") << "0.015"
                                                                    << "1";
    QTest::newRow("327.67 m, the largest thickness") << "327.67"
                                                     << "32767";
    QTest::newRow("a leading point") << ".5"
                                     << "50";
}

void ThicknessTest::followsTheLength()
{
    QFETCH(QString, length);
    QFETCH(QString, thickness);
    typeLength(length);
    send(kTab);
    // Tab leads into Texthd, which shows the derived thickness as it takes the focus.
    QVERIFY(w_->box("Texthd")->hasFocus());
    QCOMPARE(w_->text("Texthd"), thickness);
    QVERIFY(w_->messages.boxes.isEmpty());
}

void ThicknessTest::everyWayOfLeaving_data()
{
    QTest::addColumn<Leave>("way");
    QTest::newRow("Tab") << Leave::Tab;
    QTest::newRow("Shift+Tab") << Leave::ShiftTab;
    QTest::newRow("a click on a text box") << Leave::ClickOnCover;
    QTest::newRow("a click on a grade list") << Leave::ClickOnConcreteList;
}

void ThicknessTest::everyWayOfLeaving()
{
    QFETCH(Leave, way);
    // 2.2 m gives 220, unlike the initial 150, so a way of leaving that derives nothing cannot
    // pass.
    typeLength(QStringLiteral("2.2"));
    switch (way) {
    case Leave::Tab:
        send(kTab);
        break;
    case Leave::ShiftTab:
        send(kShiftTab);
        break;
    case Leave::ClickOnCover:
        clickAsUser(w_->box("Textbhc"));
        break;
    case Leave::ClickOnConcreteList:
        clickIntoList(w_->list("Combo1"));
        break;
    }
    QVERIFY(!w_->box("Textlen")->hasFocus());
    QCOMPARE(w_->text("Texthd"), QStringLiteral("220"));
}

void ThicknessTest::unusableLengthLeavesTheThickness_data()
{
    QTest::addColumn<QString>("length");
    QTest::newRow("empty") << "";
    QTest::newRow("a lone point") << ".";
    QTest::newRow("two points") << "1.2.3";
    // One more than 32767, the largest signed 16-bit number, which the 327.67 m row above still
    // reaches.
    QTest::newRow("327.68 m gives 32768 mm, beyond 16 bits") << "327.68";
    QTest::newRow("far beyond a float") << "99999999999999999999999999999999999999999";
}

void ThicknessTest::unusableLengthLeavesTheThickness()
{
    QFETCH(QString, length);
    typeLength(length);
    send(kTab);
    QVERIFY(w_->box("Texthd")->hasFocus());
    // The initial thickness is still there, and no message tells the user that the length was
    // unusable.
    QCOMPARE(w_->text("Texthd"), QStringLiteral("150"));
    QVERIFY(w_->messages.boxes.isEmpty());
}

void ThicknessTest::handTypedThicknessIsOverwritten()
{
    clickAsUser(w_->box("Texthd"));
    retype(QStringLiteral("99"));
    QCOMPARE(w_->text("Texthd"), QStringLiteral("99"));

    clickAsUser(w_->box("Textlen"));
    // The length was not edited here: leaving Textlen is enough to replace the typed 99 by 150.
    send(kShiftTab);
    QCOMPARE(w_->text("Textlen"), QStringLiteral("1.5"));
    QCOMPARE(w_->text("Texthd"), QStringLiteral("150"));
}

void ThicknessTest::noFocusMoveDerivesNothing_data()
{
    QTest::addColumn<QString>("what");
    QTest::newRow("a click on the length itself") << "own field";
    QTest::newRow("a click on the window's background") << "background";
    QTest::newRow("another window becomes active") << "other window";
    QTest::newRow("Calculate chosen from the menu") << "menu";
}

void ThicknessTest::noFocusMoveDerivesNothing()
{
    QFETCH(QString, what);
    // A derivation would turn 150 into 200, so the unchanged 150 below proves that none took
    // place.
    typeLength(QStringLiteral("2"));

    // Declared outside the branches so that the second window stays open until the final checks.
    std::unique_ptr<QWidget> other;
    if (what == u"own field") {
        clickAsUser(w_->box("Textlen"));
    } else if (what == u"background") {
        QWidget *client = w_->form->centralWidget();
        clickAsUser(client, QPoint(client->width() - 3, client->height() - 3));
    } else if (what == u"other window") {
        other = std::make_unique<QWidget>();
        other->show();
        other->activateWindow();
        // Activation arrives asynchronously; without the wait the checks could run before the main
        // window has lost it.
        QVERIFY(QTest::qWaitForWindowActive(other.get()));
    } else {
        w_->chooseCalculateFromMenu();
        // The calculation ran on the thickness as it stood.
        QCOMPARE(w_->text("Text6"), QStringLiteral("21.4"));
    }
    QCOMPARE(w_->text("Texthd"), QStringLiteral("150"));
    // Asks the form for its focus widget, because hasFocus() is false for Textlen while another
    // window is active.
    QCOMPARE(w_->form->focusWidget(), w_->box("Textlen"));
}

void ThicknessTest::calculateClickedFromTheLengthUsesTheDerivedThickness()
{
    // The same slab with its thickness typed by hand and calculated from the menu.
    MainWindow byHand;
    // Setting the texts directly moves no focus, so the thickness has to be written as well.
    byHand.box("Textlen")->setText(QStringLiteral("2"));
    byHand.box("Texthd")->setText(QStringLiteral("200"));
    byHand.chooseCalculateFromMenu();
    const QString steelFor200 = byHand.text("Textas");
    byHand.form->close();

    w_->form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_->form.get()));
    typeLength(QStringLiteral("2"));
    // The mouse press takes the focus out of Textlen before the release triggers the button, so
    // the calculation already reads 200.
    clickAsUser(w_->control<QPushButton>("Command1"));
    QCOMPARE(w_->text("Texthd"), QStringLiteral("200"));
    // Without this, two empty steel areas would count as equal in the next comparison.
    QVERIFY(!w_->text("Textas").isEmpty());
    QCOMPARE(w_->text("Textas"), steelFor200);
    QCOMPARE(w_->messages.boxes, byHand.messages.boxes);
}

QTEST_MAIN(ThicknessTest)
#include "thickness_test.moc"
