// The keystroke filters of the six slab inputs, driven with the keys and texts X11 delivers and
// the commits of an input method.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <memory>

#include "tests/ui/helpers/user_input.h"

using namespace quarn::testing;

class KeyFilterTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void typing_data();
    void typing();
    void tabStillMovesTheFocus_data();
    void tabStillMovesTheFocus();
    void compositionShowsAndClears_data();
    void compositionShowsAndClears();
    void compositionOverASelection_data();
    void compositionOverASelection();
    void contextMenuPasteIsNotFiltered();

private:
    std::unique_ptr<MainWindow> w_;
};

void KeyFilterTest::initTestCase()
{
    // A caret that never blinks, so that two pictures of a field differ only by its text.
    QApplication::setCursorFlashTime(0);
}

void KeyFilterTest::init()
{
    w_ = std::make_unique<MainWindow>();
    QGuiApplication::clipboard()->setText(QStringLiteral("77"));
}

void KeyFilterTest::cleanup()
{
    w_.reset();
}

void KeyFilterTest::typing_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("start");
    QTest::addColumn<Strokes>("strokes");
    QTest::addColumn<QString>("expected");

    const Strokes backspace = key(Qt::Key_Backspace, QStringLiteral("\b"));
    // X11 gives Delete the text "\x7f"; the key still deletes.
    const Strokes del = key(Qt::Key_Delete, QStringLiteral("\x7f"));
    const Strokes left = key(Qt::Key_Left);
    const Strokes home = key(Qt::Key_Home);
    const Strokes shiftRight = key(Qt::Key_Right, {}, Qt::ShiftModifier);
    const Strokes shiftHome = key(Qt::Key_Home, {}, Qt::ShiftModifier);
    const Strokes junk = typed(QStringLiteral("a-+E ,"));
    const Strokes controlKeys = kEnter + key(Qt::Key_Escape, QStringLiteral("\x1b"));
    const Strokes paste = ctrl(Qt::Key_V, "\x16");
    const Strokes cutAll = shiftHome + ctrl(Qt::Key_X, "\x18");
    const Strokes copyThenPaste = shiftHome + ctrl(Qt::Key_C, "\x03") + paste;
    const Strokes undo = ctrl(Qt::Key_Z, "\x1a");
    const Strokes fullWidth = committed(QStringLiteral("１２"));
    const Strokes chinese = committed(QStringLiteral("米"));

    struct Row
    {
        const char *name;
        const char *field;
        const char *start;
        Strokes strokes;
        const char *expected;
    };
    const Row rows[] = {
        // Digits everywhere; the point in the kN and m fields only, and not checked for repeats.
        { "dead load: digits and points", "Texthengz", "", typed("1.2.3"), "1.2.3" },
        { "live load: digits and points", "Texthuoz", "", typed("0.75"), "0.75" },
        { "point load: digits and points", "Textjz", "", typed(".5"), ".5" },
        { "length: digits and points", "Textlen", "", typed("1.25"), "1.25" },
        { "cover: point discarded", "Textbhc", "", typed("2.5"), "25" },
        { "thickness: point discarded", "Texthd", "", typed("1.5"), "15" },
        // Backspace where the field takes it; Textlen and Texthd keep their text.
        { "dead load: backspace", "Texthengz", "123", backspace, "12" },
        { "live load: backspace", "Texthuoz", "123", backspace, "12" },
        { "point load: backspace", "Textjz", "123", backspace, "12" },
        { "length: backspace discarded", "Textlen", "1.5", backspace + backspace, "1.5" },
        { "cover: backspace", "Textbhc", "20", backspace, "2" },
        { "thickness: backspace discarded", "Texthd", "150", backspace, "150" },
        // Letters, signs, spaces and commas never reach any field.
        { "dead load: letters and signs", "Texthengz", "5", junk, "5" },
        { "live load: letters and signs", "Texthuoz", "3", junk + typed("1"), "31" },
        { "point load: minus", "Textjz", "", typed("-1"), "1" },
        { "length: letters and signs", "Textlen", "1.5", junk, "1.5" },
        { "cover: plus", "Textbhc", "", typed("+2"), "2" },
        { "thickness: letters and signs", "Texthd", "150", junk, "150" },
        // Carriage return and escape are characters too.
        { "dead load: return and escape", "Texthengz", "5", controlKeys + typed("1"), "51" },
        { "length: return and escape", "Textlen", "1.5", controlKeys, "1.5" },
        { "thickness: return and escape", "Texthd", "150", controlKeys, "150" },
        // The shortcuts' control characters are discarded, so the shortcuts do nothing.
        { "dead load: Ctrl+V", "Texthengz", "5", paste, "5" },
        { "live load: Ctrl+V", "Texthuoz", "3", paste, "3" },
        { "point load: Ctrl+V", "Textjz", "0.5", paste, "0.5" },
        { "length: Ctrl+V", "Textlen", "1.5", paste, "1.5" },
        { "cover: Ctrl+V", "Textbhc", "20", paste, "20" },
        { "thickness: Ctrl+V", "Texthd", "150", paste, "150" },
        { "dead load: Ctrl+X", "Texthengz", "5", cutAll + typed("6"), "6" },
        { "length: Ctrl+C then Ctrl+V", "Textlen", "1.5", copyThenPaste, "1.5" },
        { "cover: Ctrl+Z", "Textbhc", "20", typed("5") + undo, "205" },
        // An input method's commit is filtered one character at a time, as if typed. Full-width
        // digits count as the ASCII digits they stand for; Chinese characters never reach a field.
        { "dead load: full-width digits", "Texthengz", "5", fullWidth, "512" },
        { "live load: full-width digits", "Texthuoz", "3", fullWidth, "312" },
        { "point load: full-width digits", "Textjz", "0.5", fullWidth, "0.512" },
        { "length: full-width digits", "Textlen", "1.5", fullWidth, "1.512" },
        { "cover: Chinese", "Textbhc", "20", chinese, "20" },
        { "thickness: full-width digits", "Texthd", "150", fullWidth, "15012" },
        { "dead load: full-width five committed", "Texthengz", "", committed("５"), "5" },
        { "thickness: Chinese committed", "Texthd", "", committed("中"), "" },
        { "dead load: full-width letters and signs", "Texthengz", "5", committed("ｅ＋－，"), "5" },
        // The ideographic full stop of Chinese punctuation and the full-width point count as the
        // point, where the field takes one; as keys too.
        { "dead load: ideographic full stop", "Texthengz", "5", committed("。5"), "5.5" },
        { "live load: full-width point", "Texthuoz", "3", committed("．５"), "3.5" },
        { "cover: ideographic full stop refused", "Textbhc", "20", committed("。"), "20" },
        { "thickness: full-width point refused", "Texthd", "15", committed("．０"), "150" },
        { "length: full-width keys", "Textlen", "1", typed("．５"), "1.5" },
        { "thickness: ideographic full stop key refused", "Texthd", "15", typed("。０"), "150" },
        // ASCII digits and points of a commit go in where the field takes them, at the caret and
        // over a selection as typing does; a commit left empty keeps the selection.
        { "dead load: 12.5 committed", "Texthengz", "", committed("12.5"), "12.5" },
        { "thickness: 12.5 committed", "Texthd", "", committed("12.5"), "125" },
        { "cover: mixed commit", "Textbhc", "", committed("1２.5米0"), "1250" },
        { "live load: commit at the caret", "Texthuoz", "30", left + committed("5"), "350" },
        { "thickness: commit over a selection", "Texthd", "150", shiftHome + committed("2x"), "2" },
        { "thickness: empty commit keeps the selection", "Texthd", "150",
            shiftHome + committed("中") + typed("7"), "7" },
        // A commit that would replace the digit before the caret: taken whole it does, filtered
        // its accepted characters go in at the caret and replace nothing.
        { "dead load: digits replace a digit", "Texthengz", "12", committedOver("3", -1, 1), "13" },
        { "dead load: full-width digit replaces a digit", "Texthengz", "12",
            committedOver("３", -1, 1), "13" },
        { "dead load: Chinese replaces nothing", "Texthengz", "12", committedOver("二", -1, 1),
            "12" },
        { "thickness: filtered commit replaces nothing", "Texthd", "15", committedOver("5.", -1, 1),
            "155" },
        // A commit inserts text: backspace and other control characters in it are dropped, even
        // where the backspace key is taken.
        { "dead load: backspace committed", "Texthengz", "12", committed("\b3\t\r"), "123" },
        // Fields without a filter take a commit unchanged.
        { "beam span: commit unchanged", "Text2", "", committed("1２.5米"), "1２.5米" },
        // Keys that type no character still edit, also where backspace is refused.
        { "length: delete after moving left", "Textlen", "1.5", left + left + del, "15" },
        { "thickness: home then delete", "Texthd", "150", home + del, "50" },
        { "thickness: shift+arrows then delete", "Texthd", "150",
            home + shiftRight + shiftRight + del, "0" },
        { "cover: insert between digits", "Textbhc", "20", left + typed("5"), "250" },
        { "live load: keypad digits", "Texthuoz", "",
            key(Qt::Key_4, QStringLiteral("4"), Qt::KeypadModifier)
                + key(Qt::Key_Period, QStringLiteral("."), Qt::KeypadModifier),
            "4." },
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << QByteArray(row.field) << QString::fromUtf8(row.start)
                                << row.strokes << QString::fromUtf8(row.expected);
}

void KeyFilterTest::typing()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, start);
    QFETCH(Strokes, strokes);
    QFETCH(QString, expected);

    QLineEdit *box = w_->box(field.constData());
    box->setText(start);
    box->setFocus();
    send(strokes);
    QCOMPARE(box->text(), expected);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("77"));
    QVERIFY(w_->messages.boxes.isEmpty());
}

void KeyFilterTest::tabStillMovesTheFocus_data()
{
    QTest::addColumn<QByteArray>("field");
    for (const char *field : { "Texthengz", "Texthuoz", "Textjz", "Textlen", "Textbhc", "Texthd" })
        QTest::newRow(field) << QByteArray(field);
}

void KeyFilterTest::tabStillMovesTheFocus()
{
    QFETCH(QByteArray, field);
    QLineEdit *box = w_->box(field.constData());
    box->setFocus();
    const QString before = box->text();

    send(kTab);
    QVERIFY(!box->hasFocus());
    send(kShiftTab);
    QVERIFY(box->hasFocus());
    QCOMPARE(box->text(), before);
}

void KeyFilterTest::compositionShowsAndClears_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("expected");
    QTest::newRow("dead load: digits")
        << QByteArray("Texthengz") << QStringLiteral("12.5") << QStringLiteral("12.5");
    QTest::newRow("thickness: point dropped")
        << QByteArray("Texthd") << QStringLiteral("12.5") << QStringLiteral("125");
    QTest::newRow("cover: Chinese dropped")
        << QByteArray("Textbhc") << QStringLiteral("中") << QString();
    QTest::newRow("beam span: not filtered")
        << QByteArray("Text2") << QStringLiteral("中") << QStringLiteral("中");
}

// While the engineer composes, the field shows the composition beside its text; once the input
// method commits and ends the composition, the field shows the accepted text alone.
void KeyFilterTest::compositionShowsAndClears()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, commit);
    QFETCH(QString, expected);

    QLineEdit *box = w_->box(field.constData());
    box->setFocus();
    box->setText(expected);
    const QImage committedAlone = box->grab().toImage();
    box->clear();
    const QImage empty = box->grab().toImage();

    const QString composition = QStringLiteral("zhong");
    QInputMethodEvent composing(
        composition, { { QInputMethodEvent::Cursor, int(composition.size()), 1, QVariant() } });
    QCoreApplication::sendEvent(box, &composing);
    QVERIFY(box->text().isEmpty());
    QVERIFY(box->grab().toImage() != empty);

    QInputMethodEvent committing;
    committing.setCommitString(commit);
    QCoreApplication::sendEvent(box, &committing);
    QCOMPARE(box->text(), expected);
    QCOMPARE(box->grab().toImage(), committedAlone);
}

void KeyFilterTest::compositionOverASelection_data()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("start");
    // As QLineEdit::setSelection takes them: a negative length leaves the caret at the start.
    QTest::addColumn<int>("selectFrom");
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<QString>("commit");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("selected");

    struct Row
    {
        const char *name;
        const char *field;
        const char *start;
        int selectFrom;
        int selectLength;
        const char *commit;
        const char *expected;
        int caret;
        const char *selected;
    };
    const Row rows[] = {
        // End, Shift+Home: the caret at the start of the selected text.
        { "live load: Chinese refused", "Texthuoz", "3", 1, -1, "你", "3", 0, "3" },
        { "live load: cancelled", "Texthuoz", "3", 1, -1, "", "3", 0, "3" },
        { "thickness: point refused", "Texthd", "150", 3, -3, "。", "150", 0, "150" },
        { "dead load: part selected, caret at its end", "Texthengz", "12.5", 1, 2, "米", "12.5", 3,
            "2." },
        { "cover: no selection, caret kept", "Textbhc", "20", 1, 0, "你", "20", 1, "" },
        // What the field takes replaces the selection, as typing does.
        { "thickness: full-width digit replaces", "Texthd", "150", 3, -3, "７", "7", 1, "" },
        { "dead load: point replaces", "Texthengz", "12.5", 1, 2, "。", "1.5", 2, "" },
    };
    for (const Row &row : rows)
        QTest::newRow(row.name) << QByteArray(row.field) << QString::fromUtf8(row.start)
                                << row.selectFrom << row.selectLength
                                << QString::fromUtf8(row.commit) << QString::fromUtf8(row.expected)
                                << row.caret << QString::fromUtf8(row.selected);
}

// The input method composes "ni" over the selection, as pinyin shows it letter by letter, and
// then commits, or cancels with an empty commit.
void KeyFilterTest::compositionOverASelection()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, start);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QString, commit);
    QFETCH(QString, expected);
    QFETCH(int, caret);
    QFETCH(QString, selected);

    QLineEdit *box = w_->box(field.constData());
    box->setFocus();
    box->setText(start);
    box->setSelection(selectFrom, selectLength);
    for (const QString &preedit : { QStringLiteral("n"), QStringLiteral("ni") }) {
        QInputMethodEvent composing(
            preedit, { { QInputMethodEvent::Cursor, int(preedit.size()), 1, QVariant() } });
        QCoreApplication::sendEvent(box, &composing);
    }
    QInputMethodEvent ending;
    ending.setCommitString(commit);
    QCoreApplication::sendEvent(box, &ending);

    QCOMPARE(box->text(), expected);
    QCOMPARE(box->cursorPosition(), caret);
    QCOMPARE(box->selectedText(), selected);
}

void KeyFilterTest::contextMenuPasteIsNotFiltered()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("1.5ab"));
    QLineEdit *thickness = w_->box("Texthd");
    thickness->clear();
    const std::unique_ptr<QMenu> menu(thickness->createStandardContextMenu());
    // Untranslated in the tests: the item reads "&Paste" followed by its shortcut.
    const QList<QAction *> items = menu->actions();
    const auto paste = std::find_if(items.begin(), items.end(),
        [](const QAction *item) { return item->text().startsWith(QStringLiteral("&Paste")); });
    QVERIFY(paste != items.end());
    (*paste)->trigger();
    QCOMPARE(thickness->text(), QStringLiteral("1.5ab"));
}

QTEST_MAIN(KeyFilterTest)
#include "key_filter_test.moc"
