#include "app/qt_translation.h"
#include "ui/main_window/form1.h"

#include <QApplication>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("quarn"));
    QApplication::setApplicationVersion(QStringLiteral("1.00"));
    quarn::installQtTranslation(app);

    Form1 w;
    w.show();
    return app.exec();
}
