// Exit, the close box, About and Author: the commands that act on the window and the program.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

#include "tests/ui/helpers/open_window.h"
#include "tests/ui/helpers/run_command.h"
#include "tests/ui/helpers/scripted_messages.h"
#include "tests/ui/helpers/window_fields.h"
#include "ui/contact_details.h"
#include "ui/main_window/form1.h"

using namespace quarn;
using namespace quarn::testing;

namespace {

// What QApplication::exec returns when the program is still running after the command.
constexpr int kStillRunning = 99;

// Runs the program's event loop, does step in it, and says how the loop ended: 0 when the
// program ended, kStillRunning when it was still running a moment later.
int runProgram(const std::function<void()> &step)
{
    QTimer stillRunning;
    stillRunning.setSingleShot(true);
    QObject::connect(
        &stillRunning, &QTimer::timeout, [] { QCoreApplication::exit(kStillRunning); });
    QTimer::singleShot(0, [&] {
        step();
        stillRunning.start(300);
    });
    return QApplication::exec();
}

QDialog *aboutWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == u"frmAbout" && window->isVisible())
            return qobject_cast<QDialog *>(window);
    return nullptr;
}

} // namespace

class Form1WindowCommandsTest : public QObject
{
    Q_OBJECT

private:
    ScriptedMessages messages_;
    std::unique_ptr<Form1> w_;

private slots:
    void init() { QVERIFY(openMainWindow(w_, messages_)); }
    void cleanup()
    {
        w_.reset();
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == u"frmAbout")
                delete window;
    }

    void exitAsksFirst_data()
    {
        QTest::addColumn<commands::MessageAnswer>("answer");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<bool>("visible");
        QTest::newRow("cancel keeps the program")
            << commands::MessageAnswer::Cancel << kStillRunning << true;
        QTest::newRow("ok ends the program") << commands::MessageAnswer::Ok << 0 << false;
    }
    void exitAsksFirst()
    {
        QFETCH(commands::MessageAnswer, answer);
        QFETCH(int, exitCode);
        QFETCH(bool, visible);
        messages_.answer = answer;
        QCOMPARE(
            runProgram([this] { runCommand(*w_, Command::Exit, Through::MenuItem); }), exitCode);
        QCOMPARE(messages_.boxes,
            QList<ShownBox>({ { QStringLiteral("确认要退出吗?"), QStringLiteral("确认"),
                commands::MessageButtons::OkCancel, {} } }));
        QCOMPARE(w_->isVisible(), visible);
    }

    void closeBoxEndsWithoutAsking()
    {
        QCOMPARE(runProgram([this] { w_->close(); }), 0);
        QCOMPARE(messages_.boxes, QList<ShownBox>());
    }

    // The main window is hidden, not closed, while the About window is open, and comes back with
    // every field and the sheet as they were; the program runs on.
    void aboutSwapsTheWindows()
    {
        w_->findChild<QPushButton *>(QStringLiteral("Command1"))->click();
        setFieldText(*w_, Field::Texthengz, QStringLiteral("7.5"));
        const QString before = windowState(*w_);

        runCommand(*w_, Command::About, Through::MenuItem);
        QVERIFY(!w_->isVisible());
        QDialog *about = aboutWindow();
        QVERIFY(about);
        QWidgetList visible;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->isVisible())
                visible << window;
        QCOMPARE(visible, QWidgetList { about });
        QCOMPARE(about->findChild<QLabel *>(QStringLiteral("lblTitle"))->text(),
            QStringLiteral("Quarn"));

        const int exitCode = runProgram(
            [about] { about->findChild<QPushButton *>(QStringLiteral("cmdOK"))->click(); });
        QCOMPARE(exitCode, kStillRunning);
        QVERIFY(w_->isVisible());
        QVERIFY(!aboutWindow());
        QCOMPARE(windowState(*w_), before);
        QCOMPARE(messages_.boxes, QList<ShownBox>());
    }

    void authorShowsOneBox()
    {
        const QString before = windowState(*w_);
        runCommand(*w_, Command::Author, Through::MenuItem);
        QCOMPARE(messages_.boxes,
            QList<ShownBox>({ { QString::fromUtf8(kAuthorMessage), QStringLiteral("作者"),
                commands::MessageButtons::Ok, {} } }));
        QVERIFY(!messages_.boxes[0].text.contains(u'\n'));
        QCOMPARE(windowState(*w_), before);
        QVERIFY(w_->isVisible());
    }
};

QTEST_MAIN(Form1WindowCommandsTest)
#include "form1_window_commands_test.moc"
