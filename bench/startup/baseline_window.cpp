// The reference for start-up: what Qt alone costs to put a window with Chinese text on the
// screen. One main window with Quarn's client size, 691 x 472 pixels, holding one label, so the
// same Chinese font is found and loaded as for Quarn's captions.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Quarn"));
    window.setCentralWidget(new QLabel(QStringLiteral("雨篷恒荷载(kn/m2)")));
    window.resize(691, 472);
    window.show();
    return app.exec();
}
