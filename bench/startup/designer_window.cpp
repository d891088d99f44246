// The second reference for start-up: Quarn's window built the ordinary way. designer_window.ui
// holds the same 58 controls with the same names, places, texts, entries, read-only flags,
// tooltips, menus and tab order, laid out as Qt Designer writes them; uic turns it into the code
// that builds them, with Qt's default editable combo boxes. Nothing else is set.
#include <QApplication>
#include <QMainWindow>

#include "ui_designer_window.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QMainWindow window;
    Ui::DesignerWindow ui;
    ui.setupUi(&window);
    window.show();
    return app.exec();
}
