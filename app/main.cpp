#include <QApplication>

#include "app/fontconfig_start.h"
#include "app/qt_translation.h"
#include "app/scale_factor_rounding.h"
#include "app/window_icon.h"
#include "identity/program_identity.h"
#include "ui/main_window/form1.h"
#include "ui/window_font.h"

#ifdef Q_OS_WIN
#include <windows.h>
#endif

int main(int argc, char **argv)
{
#ifdef Q_OS_WIN
    // Held until the process ends, when Windows closes it: the installer and the uninstaller look
    // for this mutex and ask for Quarn to be closed before they replace or remove its files. In
    // the global namespace, so that a Quarn open in another user's session counts too.
    [[maybe_unused]] const HANDLE running
        = CreateMutexA(nullptr, FALSE, "Global\\" QUARN_RUNNING_MUTEX);
#endif
    quarn::UseScaleFactorRounding();
    quarn::FontconfigStart fontconfig;
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral(QUARN_PRODUCT_NAME));
    QApplication::setApplicationVersion(QStringLiteral(QUARN_VERSION_TEXT));
    // The menu entry's id (quarn.desktop): a Wayland compositor, and a dock with it, finds the
    // program's name and icon under this app_id whatever the program file is called.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUARN_DESKTOP_ID));
    quarn::InstallQtTranslation(app);
    fontconfig.wait();
    // The windows set their own font; the menus, tooltips and message boxes take it from here.
    QApplication::setFont(quarn::MainWindowFont());

    quarn::main_window::Form1 w;
#ifndef Q_OS_WIN
    // On Windows the window takes the icon of quarn.exe (quarn.rc) from its window class.
    quarn::SetWindowIconAfterFirstPaint(w);
#endif
    w.show();
    return app.exec();
}
