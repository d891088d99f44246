// take_screenshot MAIN.png [ABOUT.png]
// Shows the main window with its defaults, presses 计算 and saves the window as drawn; then opens
// the About window from the Help menu and saves that. Run it on a display, for the pictures in
// docs/:
//   cmake --build build --target take_screenshot   (./build.sh test builds it too)
//   cd docs && xvfb-run -a ../build/tests/ui/smoke/take_screenshot screenshot.png about.png
//   QT_SCALE_FACTOR=2 xvfb-run -a ../build/tests/ui/smoke/take_screenshot screenshot-200.png
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTest>

#include <cstdio>

#include "app/qt_translation.h"
#include "tests/ui/helpers/run_command.h"
#include "ui/main_window/form1.h"
#include "ui/window_font.h"

namespace {

bool save(QWidget *window, const char *file)
{
    if (!QTest::qWaitForWindowExposed(window)) {
        std::fprintf(stderr, "the window was not shown\n");
        return false;
    }
    QTest::qWait(200);
    if (!window->grab().save(QString::fromLocal8Bit(file))) {
        std::fprintf(stderr, "cannot write %s\n", file);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s MAIN.png [ABOUT.png]\n", argv[0]);
        return 2;
    }
    quarn::InstallQtTranslation(app);
    QApplication::setFont(quarn::MainWindowFont());

    quarn::main_window::Form1 w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        std::fprintf(stderr, "the main window was not shown\n");
        return 1;
    }
    quarn::testing::runCommand(
        w, quarn::testing::Command::Calculate, quarn::testing::Through::Button);
    if (!save(&w, argv[1]))
        return 1;
    if (argc == 3) {
        quarn::testing::runCommand(
            w, quarn::testing::Command::About, quarn::testing::Through::MenuItem);
        QWidget *about = nullptr;
        for (QWidget *window : QApplication::topLevelWidgets())
            if (window->objectName() == u"frmAbout")
                about = window;
        if (!about || !save(about, argv[2]))
            return 1;
    }
    return 0;
}
