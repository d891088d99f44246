// The About window opened from the main window's menu and closed again, many times and every way:
// nothing of it stays behind, and the main window comes back as it was, the focus included.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QWindow>

#include <memory>

#include "tests/ui/helpers/clicks.h"
#include "tests/ui/helpers/scripted_messages.h"
#include "tests/ui/helpers/window_fields.h"
#include "ui/main_window/form1.h"

using namespace quarn::testing;

namespace {

enum class CloseWay { OkButton, Enter, Escape, CloseBox };
enum class OpenWay { MenuCommand, MouseOnMenu, KeysThenMouseOnMenu };

// What is alive: widgets, every object below the windows and the application, and windows.
struct LiveObjects
{
    qsizetype widgets = 0;
    qsizetype objects = 0;
    qsizetype windows = 0;

    bool operator==(const LiveObjects &) const = default;
};

LiveObjects countLiveObjects()
{
    LiveObjects live;
    live.widgets = QApplication::allWidgets().size();
    for (const QWidget *window : QApplication::topLevelWidgets())
        live.objects += 1 + window->findChildren<QObject *>().size();
    live.objects += qApp->findChildren<QObject *>().size();
    live.windows = QGuiApplication::allWindows().size();
    return live;
}

QWidget *visibleAboutWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == u"frmAbout" && window->isVisible())
            return window;
    return nullptr;
}

int aboutWindows()
{
    int count = 0;
    for (QWidget *window : QApplication::topLevelWidgets())
        count += window->objectName() == u"frmAbout";
    return count;
}

} // namespace

Q_DECLARE_METATYPE(CloseWay)
Q_DECLARE_METATYPE(OpenWay)

class AboutRoundTripTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void manyRoundTripsLeaveNothingBehind_data();
    void manyRoundTripsLeaveNothingBehind();
    void mainWindowComesBackAsItWas_data();
    void mainWindowComesBackAsItWas();

private:
    void open(OpenWay way);
    static void close(QWidget *about, CloseWay way);

    ScriptedMessages messages_;
    std::unique_ptr<Form1> w_;
};

void AboutRoundTripTest::init()
{
    messages_ = ScriptedMessages();
    w_ = std::make_unique<Form1>(nullptr, &messages_);
    w_->show();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));
}

void AboutRoundTripTest::cleanup()
{
    w_.reset();
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == u"frmAbout")
            delete window;
}

// As the engineer opens it: the menu command itself, 关于 clicked in the open 帮助 menu, or the
// same after moving in the menu with the keyboard.
void AboutRoundTripTest::open(OpenWay way)
{
    if (way == OpenWay::MenuCommand) {
        controlNamed<QAction>(*w_, "mnuabt")->trigger();
        return;
    }
    QMenuBar *bar = w_->menuBar();
    auto *help = controlNamed<QMenu>(*w_, "mnuhlp");
    clickInWindow(w_.get(), bar->mapTo(w_.get(), bar->actionGeometry(help->menuAction()).center()));
    QVERIFY(QTest::qWaitForWindowExposed(help));
    if (way == OpenWay::KeysThenMouseOnMenu) {
        QTest::keyClick(help, Qt::Key_Down);
        QTest::keyClick(help, Qt::Key_Up);
    }
    clickInWindow(help, help->actionGeometry(controlNamed<QAction>(*w_, "mnuabt")).center());
}

void AboutRoundTripTest::close(QWidget *about, CloseWay way)
{
    switch (way) {
    case CloseWay::OkButton:
        QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
        break;
    case CloseWay::Enter:
        QTest::keyClick(about, Qt::Key_Return);
        break;
    case CloseWay::Escape:
        QTest::keyClick(about, Qt::Key_Escape);
        break;
    case CloseWay::CloseBox:
        about->close();
        break;
    }
}

void AboutRoundTripTest::manyRoundTripsLeaveNothingBehind_data()
{
    QTest::addColumn<CloseWay>("way");
    QTest::newRow("OK button") << CloseWay::OkButton;
    QTest::newRow("Enter") << CloseWay::Enter;
    QTest::newRow("Esc") << CloseWay::Escape;
    QTest::newRow("close box") << CloseWay::CloseBox;
}

void AboutRoundTripTest::manyRoundTripsLeaveNothingBehind()
{
    QFETCH(CloseWay, way);
    const QString state = windowState(*w_);
    // The first round trip may create what Qt makes once per program (the first key press
    // registers the keyboard device); the count starts after it.
    LiveObjects before;
    for (int i = 0; i <= 200; ++i) {
        if (i == 1)
            before = countLiveObjects();
        open(OpenWay::MenuCommand);
        QWidget *about = visibleAboutWindow();
        QVERIFY2(about, qPrintable(QStringLiteral("opening %1 showed no About window").arg(i + 1)));
        QVERIFY(!w_->isVisible());
        close(about, way);
        QVERIFY(w_->isVisible());
        // A closed About window deletes itself once control is back in the event loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(aboutWindows(), 0);
    }
    const LiveObjects after = countLiveObjects();
    QCOMPARE(after.widgets, before.widgets);
    QCOMPARE(after.objects, before.objects);
    QCOMPARE(after.windows, before.windows);
    QCOMPARE(windowState(*w_), state);
    QCOMPARE(messages_.boxes, QList<ShownBox>());
}

void AboutRoundTripTest::mainWindowComesBackAsItWas_data()
{
    QTest::addColumn<OpenWay>("way");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("typed");
    const struct
    {
        const char *name;
        OpenWay way;
    } ways[] = {
        { "menu command", OpenWay::MenuCommand },
        { "mouse on the menu", OpenWay::MouseOnMenu },
        { "keys, then mouse on the menu", OpenWay::KeysThenMouseOnMenu },
    };
    // A grade the check would refuse and a length whose thickness differs from Texthd: the focus
    // must not leave them on the way, or the checks would have to run.
    const struct
    {
        const char *field;
        const char *text;
    } fields[] = {
        { "Combo2", "C45" },
        { "Textlen", "2" },
        { "Texthengz", "7.5" },
    };
    for (const auto &way : ways)
        for (const auto &field : fields)
            QTest::addRow("%s, from %s", way.name, field.field)
                << way.way << QString::fromLatin1(field.field) << QString::fromLatin1(field.text);
}

void AboutRoundTripTest::mainWindowComesBackAsItWas()
{
    QFETCH(OpenWay, way);
    QFETCH(QString, focus);
    QFETCH(QString, typed);
    QWidget *control = controlNamed<QWidget>(*w_, focus);
    clickAsUser(control);
    setFieldText(*w_, focus.toLatin1(), typed);
    const QString state = windowState(*w_);

    open(way);
    if (QTest::currentTestFailed())
        return;
    QWidget *about = visibleAboutWindow();
    QVERIFY(about);
    QVERIFY(QTest::qWaitForWindowActive(about));
    close(about, CloseWay::OkButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(w_->isVisible());
    w_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w_.get()));

    QCOMPARE(w_->focusWidget(), control);
    QCOMPARE(windowState(*w_), state);
    QCOMPARE(messages_.boxes, QList<ShownBox>());
}

QTEST_MAIN(AboutRoundTripTest)
#include "about_round_trip_test.moc"
