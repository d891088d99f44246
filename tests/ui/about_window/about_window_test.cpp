// The About window as the user meets it: what it shows, where, and how every way of closing it
// brings the main window back without ending the program.
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ui/about_window/frmabout.h"
#include "ui/contact_details.h"

using quarn::about_window::frmAbout;

namespace {

// One row of the closing test for each value; a new value needs a case in that test's switch as
// well.
enum class CloseWay { ReturnKey, KeypadEnter, Escape, ClickOk, CloseBox };

// The exit code a test's own timer ends the event loop with, to tell it from Qt ending the
// program by itself (code 0).
constexpr int kStillRunning = 42;

// Counts hidden windows too, so a window that was closed but not yet deleted still shows up here.
int aboutWindowsAlive()
{
    int count = 0;
    for (QWidget *widget : QApplication::topLevelWidgets())
        count += qobject_cast<frmAbout *>(widget) != nullptr;
    return count;
}

} // namespace

// Lets the enum be stored as a column of a test data table. It has to stand at global scope, after
// the enum and before the first use as a column.
Q_DECLARE_METATYPE(CloseWay)

class AboutWindowTest : public QObject
{
    Q_OBJECT

private slots:
    // QTest runs the private slots in the order declared, with init and cleanup around each test
    // and each data row. A slot whose name ends in _data fills the table for the slot of the same
    // name without that ending, so the two must be renamed together.
    void init();
    void cleanup();

    void loadStepWritesCaptionVersionAndTitle();
    void fixedDialogFrameAtItsPlace();
    void focusStartsOnOk();
    void controlGeometry_data();
    void controlGeometry();
    void descriptionEndsWithContactDetails();
    void disclaimer();
    void labelTextsShowWhole_data();
    void labelTextsShowWhole();
    void iconIsA32PixelPictureInSixteenColours();
    void engravedRule_data();
    void engravedRule();
    void closing_data();
    void closing();
    void closingTheMainWindowAfterwardsEndsTheProgram();
    void reopeningLoadsAnew();
    void manyOpeningsLeaveNoWindowBehind();

private:
    // Opens the About window the way the About command does: open it, then hide the main window.
    frmAbout *openAbout();
    template <typename T> T *control(frmAbout *about, const char *name);

    // Stands in for the main window; made anew by init and deleted by cleanup, so no state passes
    // from one test to the next.
    QWidget *main_ = nullptr;
    // A child of main_ and deleted with it, so it is valid only between init and cleanup.
    QLineEdit *result_ = nullptr;
};

void AboutWindowTest::init()
{
    main_ = new QWidget;
    main_->setWindowTitle(QStringLiteral("Quarn"));
    // The text stands for a result the user has already computed; closing checks that it survives
    // the trip through the About window.
    result_ = new QLineEdit(QStringLiteral("12.225"), main_);
    main_->show();
    QVERIFY(QTest::qWaitForWindowExposed(main_));
}

void AboutWindowTest::cleanup()
{
    // A test that fails midway leaves its About window open. That window has no parent, so
    // deleting main_ would not remove it and it would disturb the next test's counts.
    // topLevelWidgets returns its own list, so deleting while looping over it is fine.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (qobject_cast<frmAbout *>(widget))
            delete widget;
    }
    delete main_;
    main_ = nullptr;
}

frmAbout *AboutWindowTest::openAbout()
{
    frmAbout *about = frmAbout::open(main_);
    main_->hide();
    return about;
}

// Finds a control by its object name and its type together; the result is null when either one
// does not match.
template <typename T> T *AboutWindowTest::control(frmAbout *about, const char *name)
{
    return about->findChild<T *>(QString::fromLatin1(name));
}

void AboutWindowTest::loadStepWritesCaptionVersionAndTitle()
{
    frmAbout *about = openAbout();
    QVERIFY(about->isVisible());
    // The caption ends in a space, and the comparison is exact.
    QCOMPARE(about->windowTitle(), QStringLiteral("关于 "));
    QCOMPARE(control<QLabel>(about, "lblVersion")->text(), QStringLiteral("版本 0.1.a"));
    QCOMPARE(control<QLabel>(about, "lblTitle")->text(), QStringLiteral("Quarn"));
    QCOMPARE(control<QPushButton>(about, "cmdOK")->text(), QStringLiteral("确定"));
}

void AboutWindowTest::fixedDialogFrameAtItsPlace()
{
    frmAbout *about = openAbout();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // Without a parent the window is not owned by the main window, so its lifetime has to be
    // managed separately.
    QCOMPARE(about->parentWidget(), nullptr);
    QVERIFY(!about->isModal());
    QCOMPARE(about->windowType(), Qt::Dialog);
    const Qt::WindowFlags flags = about->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowTitleHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowContextHelpButtonHint));
    // 5730 x 3555 twips of client area whose top-left is 2340, 1935 twips from the screen's.
    QCOMPARE(about->geometry(), QRect(156, 129, 382, 237));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    QCOMPARE(about->minimumSize(), QSize(382, 237));
    QCOMPARE(about->maximumSize(), QSize(382, 237));
}

void AboutWindowTest::focusStartsOnOk()
{
    frmAbout *about = openAbout();
    // The application has no focus widget until one of its windows is active, so the focus can
    // only be checked after this wait.
    QVERIFY(QTest::qWaitForWindowActive(about));
    auto *ok = control<QPushButton>(about, "cmdOK");
    QCOMPARE(QApplication::focusWidget(), ok);
    QVERIFY(ok->isDefault());
    // Nothing else in the window takes the focus, so Tab stays on OK.
    QTest::keyClick(ok, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), ok);
}

void AboutWindowTest::controlGeometry_data()
{
    // Pixels of the client area: the twips of the drawing divided by 15.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("cmdOK") << "cmdOK" << QRect(275, 192, 100, 23);
    QTest::newRow("picIcon") << "picIcon" << QRect(16, 16, 36, 36);
    QTest::newRow("lblDescription") << "lblDescription" << QRect(70, 75, 211, 78);
    QTest::newRow("lblDisclaimer") << "lblDisclaimer" << QRect(17, 175, 242, 55);
    QTest::newRow("lblTitle") << "lblTitle" << QRect(70, 16, 259, 32);
    QTest::newRow("lblVersion") << "lblVersion" << QRect(70, 52, 259, 15);
    // From x 90 and 105 to 5654 twips, which rounds to pixel 377.
    QTest::newRow("Line1_1 grey") << "Line1_1" << QRect(6, 163, 371, 1);
    // From x 7 to 377 is 370 pixels. The height of 2 covers rows 164 and 165, directly below the
    // grey row 163, and engravedRule samples these same rows.
    QTest::newRow("Line1_0 white") << "Line1_0" << QRect(7, 164, 370, 2);
}

void AboutWindowTest::controlGeometry()
{
    QFETCH(QString, name);
    QFETCH(QRect, rect);
    frmAbout *about = openAbout();
    // Looked up as a plain QWidget so that one test serves the button, the labels and both lines.
    QWidget *widget = about->findChild<QWidget *>(name);
    QVERIFY2(widget, qPrintable(name));
    // A widget's geometry is relative to its parent, so the rectangles are client coordinates only
    // if the control sits directly in the window.
    QCOMPARE(widget->parentWidget(), about);
    QCOMPARE(widget->geometry(), rect);
}

void AboutWindowTest::descriptionEndsWithContactDetails()
{
    // The run of 22 spaces is built by count so that its length can be read. The contact values
    // come from the shared constants, so a change there needs no change here.
    const QString expected
        = QStringLiteral(
              "用于计算悬挑雨篷的弯矩、剪力及配筋  后继版本将陆续加入雨篷梁的抗弯及抗扭验算。"
              "由于本软件还不成熟，敬请各用户多提宝贵意见，本人不胜感激。   我的联系方法：")
        + QString(22, u' ') + QStringLiteral("邮箱：") + QString::fromUtf8(quarn::kAuthorEmail)
        + QStringLiteral("  即时通讯：") + QString::fromUtf8(quarn::kAuthorImNumber);
    frmAbout *about = openAbout();
    auto *description = control<QLabel>(about, "lblDescription");
    QCOMPARE(description->text(), expected);
    QVERIFY(description->wordWrap());
}

void AboutWindowTest::disclaimer()
{
    frmAbout *about = openAbout();
    auto *disclaimer = control<QLabel>(about, "lblDisclaimer");
    QCOMPARE(disclaimer->text(),
        QStringLiteral("警告: 本软件计算结果仅供设计者参考，用于工程前请核对。"));
    QVERIFY(disclaimer->wordWrap());
}

void AboutWindowTest::labelTextsShowWhole_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("lblDescription") << "lblDescription";
    QTest::newRow("lblDisclaimer") << "lblDisclaimer";
    QTest::newRow("lblTitle") << "lblTitle";
    QTest::newRow("lblVersion") << "lblVersion";
}

// The height the text needs at the label's width, less the descent of the last line, must fit the
// box. For the 15 pixel high lblVersion, a text height of 18 with a descent of 4 would need 14 and
// pass.
void AboutWindowTest::labelTextsShowWhole()
{
    QFETCH(QString, name);
    frmAbout *about = openAbout();
    auto *label = about->findChild<QLabel *>(name);
    QVERIFY(label);
    // Every wrapped line shows at least down to its baseline inside the fixed box.
    const int needed = label->heightForWidth(label->width()) - label->fontMetrics().descent();
    QVERIFY2(needed <= label->height(),
        qPrintable(QStringLiteral("needs %1 px of %2").arg(needed).arg(label->height())));
}

void AboutWindowTest::iconIsA32PixelPictureInSixteenColours()
{
    frmAbout *about = openAbout();
    const QPixmap shown = control<QLabel>(about, "picIcon")->pixmap();
    QVERIFY2(!shown.isNull(), "the icon resource was not linked into the program");
    // The picture's own size is checked, not the label's, which is 36 pixels square.
    QCOMPARE(shown.size(), QSize(32, 32));
    // Loaded again from the resource because a pixmap need not keep the palette. QImage has no
    // 4-bit format, so a 16-colour picture arrives as Indexed8 and its colour count tells the
    // depth.
    const QImage picture(QStringLiteral(":/about/icon.png"));
    QVERIFY(picture.format() == QImage::Format_Indexed8);
    QVERIFY(picture.colorCount() <= 16);
}

void AboutWindowTest::engravedRule_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    QTest::newRow("grey stroke") << QPoint(200, 163) << QColor(0x808080);
    QTest::newRow("grey stroke, first pixel") << QPoint(6, 163) << QColor(0x808080);
    // The stroke starts at 6 and is 371 wide, so 376 is its last pixel and 377 lies just outside.
    QTest::newRow("grey stroke, last pixel") << QPoint(376, 163) << QColor(0x808080);
    QTest::newRow("white stroke, upper pixel") << QPoint(200, 164) << QColor(Qt::white);
    QTest::newRow("white stroke, lower pixel") << QPoint(200, 165) << QColor(Qt::white);
    QTest::newRow("white stroke, first pixel") << QPoint(7, 165) << QColor(Qt::white);
}

void AboutWindowTest::engravedRule()
{
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    frmAbout *about = openAbout();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    // Draws the window into an image, child controls included. The sample points are image pixels,
    // which equal window coordinates only at a device pixel ratio of 1.
    const QImage drawn = about->grab().toImage();
    QCOMPARE(drawn.pixelColor(at), colour);
}

void AboutWindowTest::closing_data()
{
    QTest::addColumn<CloseWay>("way");
    QTest::newRow("Enter") << CloseWay::ReturnKey;
    QTest::newRow("Enter on the keypad") << CloseWay::KeypadEnter;
    QTest::newRow("Esc") << CloseWay::Escape;
    QTest::newRow("click on 确定") << CloseWay::ClickOk;
    QTest::newRow("close box or Alt+F4") << CloseWay::CloseBox;
}

void AboutWindowTest::closing()
{
    QFETCH(CloseWay, way);
    // The pointer turns null by itself when the window is deleted, which is how the check after
    // the loop can tell deleting from mere hiding.
    QPointer<frmAbout> about = openAbout();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QVERIFY(!main_->isVisible());

    // Close it inside the running event loop, where Qt ends the program when its last visible
    // window closes; the loop must still be running afterwards.
    QTimer::singleShot(0, about, [&] {
        // The lambda uses this function's locals by reference, which works because the function is
        // still inside exec when the timer fires.
        switch (way) {
        case CloseWay::ReturnKey:
            QTest::keyClick(about, Qt::Key_Return);
            break;
        case CloseWay::KeypadEnter:
            QTest::keyClick(about, Qt::Key_Enter, Qt::KeypadModifier);
            break;
        case CloseWay::Escape:
            QTest::keyClick(about, Qt::Key_Escape);
            break;
        case CloseWay::ClickOk:
            QTest::mouseClick(control<QPushButton>(about, "cmdOK"), Qt::LeftButton);
            break;
        case CloseWay::CloseBox:
            // Sends the window the same kind of close event as a click on the frame's close box.
            about->close();
            break;
        }
    });
    // Had Qt ended the program when the About window closed, exec would already have returned 0
    // instead of 42. The 100 ms also give the loop time to delete the window.
    QTimer::singleShot(100, qApp, [] { QApplication::exit(kStillRunning); });
    QCOMPARE(QApplication::exec(), kStillRunning);

    QVERIFY(about.isNull());
    QVERIFY(main_->isVisible());
    // The main window was only hidden, so its fields must still hold what they held before.
    QCOMPARE(result_->text(), QStringLiteral("12.225"));
}

void AboutWindowTest::closingTheMainWindowAfterwardsEndsTheProgram()
{
    QPointer<frmAbout> about = openAbout();
    QTimer::singleShot(0, about, [&] { QTest::keyClick(about, Qt::Key_Escape); });
    // At 10 ms the Esc of the first timer must already have brought the main window back, making
    // it the last visible window. Closing it then ends the loop with code 0; the timer at 1000 ms
    // keeps a failure from hanging and turns it into 42.
    QTimer::singleShot(10, main_, [this] { main_->close(); });
    QTimer::singleShot(1000, qApp, [] { QApplication::exit(kStillRunning); });
    QCOMPARE(QApplication::exec(), 0);
}

void AboutWindowTest::reopeningLoadsAnew()
{
    QPointer<frmAbout> first = openAbout();
    // Marks this one window, so a second opening that reused it would show "changed" instead of
    // the title written on loading.
    control<QLabel>(first, "lblTitle")->setText(QStringLiteral("changed"));
    first->close();
    // The deletion may come only after close has returned, so this runs the event loop until the
    // pointer is null or the wait times out.
    QTRY_VERIFY(first.isNull());

    frmAbout *second = openAbout();
    QCOMPARE(second->windowTitle(), QStringLiteral("关于 "));
    QCOMPARE(control<QLabel>(second, "lblVersion")->text(), QStringLiteral("版本 0.1.a"));
    QCOMPARE(control<QLabel>(second, "lblTitle")->text(), QStringLiteral("Quarn"));
}

void AboutWindowTest::manyOpeningsLeaveNoWindowBehind()
{
    // Counts every widget, children included, so a label or button left behind is noticed even
    // when its window is gone.
    const qsizetype widgetsBefore = QApplication::allWidgets().size();
    // Nothing waits between the openings, so deletions may pile up; the retrying check after the
    // loop lets them finish before the widgets are counted again.
    for (int i = 0; i < 200; ++i) {
        frmAbout *about = openAbout();
        QTest::mouseClick(control<QPushButton>(about, "cmdOK"), Qt::LeftButton);
    }
    QTRY_COMPARE(aboutWindowsAlive(), 0);
    QCOMPARE(QApplication::allWidgets().size(), widgetsBefore);
    QVERIFY(main_->isVisible());
}

// Supplies a main that creates the QApplication widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
