#include "app/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace quarn {

bool InstallQtTranslation(QCoreApplication &app)
{
    // The program speaks Simplified Chinese whatever the desktop's language, so the locale is
    // fixed rather than taken from the system.
    auto *translator = new QTranslator(&app);
    const bool loaded
        = translator->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
            QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (!loaded) {
        delete translator;
        return false;
    }
    QCoreApplication::installTranslator(translator);
    return true;
}

} // namespace quarn
