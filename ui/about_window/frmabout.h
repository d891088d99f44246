// The About window: title, version, what the program computes, and a warning.
#pragma once

#include <QDialog>

class frmAbout : public QDialog {
    Q_OBJECT
public:
    // Opens a new About window, modeless and without an owner. It hides nothing itself; when it
    // closes (OK, Enter, Esc, its close box) it shows mainWindow again and destroys itself.
    static frmAbout *open(QWidget *mainWindow);

private:
    explicit frmAbout(QWidget *mainWindow);
    QWidget *mainWindow_;
};
