// Qt's own texts read in Simplified Chinese once the program has loaded Qt's translation.
#include "app/qt_translation.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

namespace {

// One Han character is enough, so a label that mixes Chinese with a Latin shortcut letter passes;
// an empty text does not.
bool hasChinese(const QString &text)
{
    for (const QChar c : text) {
        if (c.script() == QChar::Script_Han)
            return true;
    }
    return false;
}

} // namespace

class QtTranslationTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contextMenusReadInChinese_data();
    void contextMenusReadInChinese();
};

// Qt Test runs this once before the other tests and skips them if it fails, so a missing
// translation is reported here and not as untranslated menus.
void QtTranslationTest::initTestCase()
{
    QVERIFY2(quarn::InstallQtTranslation(*qApp),
        "qtbase_zh_CN.qm not found (Debian package qt6-translations-l10n)");
}

void QtTranslationTest::contextMenusReadInChinese_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::newRow("single-line text box") << false;
    QTest::newRow("multi-line text box") << true;
}

void QtTranslationTest::contextMenusReadInChinese()
{
    QFETCH(bool, multiLine);
    QLineEdit line(QStringLiteral("12.225"));
    QPlainTextEdit sheet(QStringLiteral("M=12.225"));
    // The caller owns the menu. Declared after both boxes, it is destroyed before them.
    std::unique_ptr<QMenu> menu(
        multiLine ? sheet.createStandardContextMenu() : line.createStandardContextMenu());
    // Without this check an empty menu would pass, as the loop would test nothing.
    QVERIFY(!menu->actions().isEmpty());
    for (const QAction *action : menu->actions()) {
        if (!action->isSeparator())
            QVERIFY2(hasChinese(action->text()), qPrintable(action->text()));
    }
}

QTEST_MAIN(QtTranslationTest)
#include "qt_translation_test.moc"
