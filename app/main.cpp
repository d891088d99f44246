#include "app/qt_translation.h"
#include "app/version.h"
#include "app/window_icon.h"
#include "ui/main_window/form1.h"
#include "ui/window_font.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quarn"));
    QApplication::setApplicationVersion(QStringLiteral(QUARN_VERSION_TEXT));
    quarn::installQtTranslation(app);
    // The windows set their own font; the menus, tooltips and message boxes take it from here.
    QApplication::setFont(quarn::MainWindowFont());

    Form1 w;
    w.setWindowIcon(quarn::WindowIcon());
    w.show();
    return app.exec();
}
