// Qt's own texts in Simplified Chinese: the text boxes' context menus and the standard buttons.
#pragma once

class QCoreApplication;

namespace quarn {

// Loads Qt's Simplified Chinese translation into app. Returns false when it is not installed
// (Debian package qt6-translations-l10n); Qt's own texts then stay in English.
bool InstallQtTranslation(QCoreApplication &app);

} // namespace quarn
