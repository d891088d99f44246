#include "app/qt_translation.h"
#include "app/version.h"
#include "ui/main_window/form1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quarn"));
    QApplication::setApplicationVersion(QStringLiteral(QUARN_VERSION_TEXT));
    quarn::installQtTranslation(app);

    Form1 w;
    w.show();
    return app.exec();
}
