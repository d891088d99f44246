// take_screenshot FILE.png
// Shows the main window with its defaults, presses 计算 and saves the window as drawn. Run it on
// a display, for the picture in docs/:
//   cmake --build build --target take_screenshot
//   xvfb-run -a -s "-screen 0 1024x768x24" build/tests/ui/smoke/take_screenshot docs/screenshot.png
#include "app/qt_translation.h"
#include "ui/main_window/form1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE.png\n", argv[0]);
        return 2;
    }
    quarn::installQtTranslation(app);

    Form1 w;
    w.show();
    if (!QTest::qWaitForWindowExposed(&w)) {
        std::fprintf(stderr, "the main window was not shown\n");
        return 1;
    }
    QTest::mouseClick(w.control<QAbstractButton>("Command1"), Qt::LeftButton);
    QTest::qWait(200);
    if (!w.grab().save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
