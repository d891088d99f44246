// The main window as it opens: every control, its look, the menus and the tab order.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>

#include "tests/ui/helpers/open_window.h"
#include "tests/ui/helpers/scripted_messages.h"
#include "tests/ui/helpers/window_fields.h"
#include "ui/main_window/form1.h"

using quarn::main_window::Form1;
using quarn::testing::controlNamed;
using quarn::testing::focusedControl;
using quarn::testing::openMainWindow;
using quarn::testing::ScriptedMessages;

namespace {

// Builds a fresh main window for each test row and compares what it shows and how it answers the
// keyboard with expectations written out by hand. The tables come first, then small helpers that
// read text, entries, read-only state and frame from a widget of whatever kind, so that one test
// body can check each table row. The test class holds the open window and the scripted messages
// handed to it. Qt Test calls init() before and cleanup() after each row, so typed text or a
// resized window never reaches the next row. Style and palette belong to the application and
// outlive the window, so the tests that change them also put them back.
enum class Background { Unchecked, White, ButtonFace, HighlightText };

// One row of the expected layout. The row index, not the struct, travels through the test data, so
// the type needs no registration with Qt's meta-type system.
struct Expected
{
    const char *name;
    // Compared with inherits(), so a control of a class derived from this one passes too.
    const char *kind;
    const char *parent; // "" for the window
    // Relative to the parent, so a position means nothing without it. Text2 at (160, 248) in the
    // window would be (144, 88) inside Frame2, whose corner is at (16, 160).
    QRect pixels;
    // The text, title or caption on opening. For a list it is the text in the edit field, which
    // need not be an entry: Combo7 opens with "6" while its entries begin at "06".
    QString firstText;
    QStringList entries;
    // False for lists, frames and buttons as well, because isReadOnly() answers false for kinds it
    // does not ask.
    bool readOnly;
    // Unchecked for lists, frames and buttons; the text boxes and the sheet name the system colour
    // they are filled with.
    Background background;
    // True for lists, frames and buttons too, because isFramed() answers true for kinds it does
    // not ask. A new row of those kinds must say true.
    bool framed;
    QString tooltip;
};

// Written from the layout description, in pixels (15 twips each); frame children relative to
// their frame. These tables, the tab order and the menus below restate the layout on purpose
// rather than reading the window's own tables: they are the independent check of those tables.
const QString kNone;
// Objects in one source file are initialised from top to bottom, and kExpected copies kNone and
// kNoEntries, so both must stay above it.
const QStringList kNoEntries;
constexpr const char *kBox = "QLineEdit";
constexpr const char *kList = "QComboBox";
const Background kWhite = Background::White;
const Background kFace = Background::ButtonFace;

// clang-format off
const Expected kExpected[] = {
    { "Text1_0",   kBox,  "", { 24, 32, 113, 18 }, "雨篷恒荷载(kn/m2)", kNoEntries, false, kFace, false, kNone },
    { "Text1_1",   kBox,  "", { 24, 64, 113, 18 }, "雨篷活荷载(kn/m2)", kNoEntries, false, kFace, false, kNone },
    { "Text1_2",   kBox,  "", { 24, 96, 113, 18 }, "雨篷出挑长度(m)", kNoEntries, false, kFace, false, kNone },
    { "Text1_3",   kBox,  "", { 24, 128, 113, 18 }, "雨逢板厚度(mm)", kNoEntries, false, kFace, false, kNone },
    { "Text1_4",   kBox,  "", { 256, 32, 89, 18 }, "集中荷载(kn)", kNoEntries, false, kFace, false, kNone },
    { "Text1_5",   kBox,  "", { 256, 64, 89, 18 }, "混凝土强度", kNoEntries, false, kFace, false, kNone },
    { "Text1_6",   kBox,  "", { 256, 96, 89, 18 }, "钢筋等级", kNoEntries, false, kFace, false, kNone },
    { "Text1_7",   kBox,  "", { 256, 128, 89, 18 }, "保护层厚(mm)", kNoEntries, false, kFace, false, kNone },
    { "Text1_8",   kBox,  "", { 456, 32, 89, 18 }, "弯矩M(knm)", kNoEntries, false, kFace, false, kNone },
    { "Text1_9",   kBox,  "", { 456, 64, 89, 18 }, "剪力V(kn)", kNoEntries, false, kFace, false, kNone },
    { "Text1_10",  kBox,  "", { 456, 96, 89, 18 }, "配筋AS(mm2)", kNoEntries, false, kFace, false, kNone },
    { "Text1_11",  kBox,  "", { 456, 128, 89, 18 }, "理论最小配筋率%", kNoEntries, false, kFace, false, kNone },
    { "Text1_12",  kBox,  "", { 456, 216, 89, 18 }, "实际配筋率%", kNoEntries, false, kFace, false, kNone },
    { "Text1_13",  kBox,  "Frame2", { 16, 56, 105, 18 }, "雨篷梁高h(mm)", kNoEntries, false, kFace, false, kNone },
    { "Text1_14",  kBox,  "Frame2", { 16, 24, 105, 18 }, "雨篷梁宽b(mm)", kNoEntries, false, kFace, false, kNone },
    { "Text1_15",  kBox,  "Frame2", { 16, 88, 105, 18 }, "雨篷梁跨度(m)", kNoEntries, false, kFace, false, kNone },
    { "Text1_16",  kBox,  "Frame2", { 16, 152, 105, 18 }, "梁上荷载(kn/m)", kNoEntries, false, kFace, false, kNone },
    { "Text1_17",  kBox,  "Frame2", { 208, 24, 97, 18 }, "跨中弯矩M(kn m)", kNoEntries, false, kFace, false, kNone },
    { "Text1_18",  kBox,  "Frame2", { 208, 56, 97, 18 }, "配筋面积AS(mm2)", kNoEntries, false, kFace, false, kNone },
    { "Text1_19",  kBox,  "Frame2", { 16, 120, 105, 18 }, "保护层厚度(mm)", kNoEntries, false, kFace, false, kNone },
    { "Text1_20",  kBox,  "Frame2", { 208, 152, 97, 18 }, "实际配筋率(%)", kNoEntries, false, kFace, false, kNone },
    { "Text1_21",  kBox,  "", { 456, 160, 65, 18 }, "实配钢筋", kNoEntries, false, kFace, false, kNone },
    { "Text1_22",  kBox,  "", { 576, 160, 17, 18 }, "@", kNoEntries, false, kFace, false, kNone },
    // The last three captions keep the sunken white text-box look.
    { "Text1_23",  kBox,  "", { 456, 192, 89, 18 }, "As(mm2)", kNoEntries, false, kWhite, true, kNone },
    { "Text1_24",  kBox,  "Frame2", { 208, 88, 57, 18 }, "实配钢筋", kNoEntries, false, kWhite, true, kNone },
    { "Text1_25",  kBox,  "Frame2", { 208, 120, 81, 18 }, "As(mm2)", kNoEntries, false, kWhite, true, kNone },
    // Slab inputs
    { "Texthengz", kBox,  "", { 160, 32, 81, 18 }, "5", kNoEntries, false, kWhite, true, kNone },
    { "Texthuoz",  kBox,  "", { 160, 64, 81, 18 }, "3", kNoEntries, false, kWhite, true, kNone },
    { "Textlen",   kBox,  "", { 160, 96, 81, 18 }, "1.5", kNoEntries, false, kWhite, true, kNone },
    { "Texthd",    kBox,  "", { 160, 128, 81, 18 }, "150", kNoEntries, false, kWhite, true, kNone },
    { "Textjz",    kBox,  "", { 360, 32, 81, 18 }, "0.5", kNoEntries, false, kWhite, true, kNone },
    { "Combo1",    kList, "", { 360, 64, 81, 20 }, "C20", { "C20", "C25", "C30", "C35" }, false, Background::Unchecked, true, kNone },
    { "Combo2",    kList, "", { 360, 96, 81, 20 }, "HPB235", { "HPB235", "HRB335", "HRB400" }, false, Background::Unchecked, true, kNone },
    { "Textbhc",   kBox,  "", { 360, 128, 81, 18 }, "20", kNoEntries, false, kWhite, true, kNone },
    // Slab results
    { "Text6",     kBox,  "", { 560, 32, 81, 20 }, "", kNoEntries, true, kFace, true, kNone },
    { "Text7",     kBox,  "", { 560, 64, 81, 18 }, "", kNoEntries, true, kFace, true, kNone },
    { "Textas",    kBox,  "", { 560, 96, 81, 18 }, "", kNoEntries, true, kFace, true, kNone },
    { "Textro",    kBox,  "", { 560, 128, 81, 18 }, "0.2", kNoEntries, true, kFace, true, "45ft/fy" },
    { "Text10",    kBox,  "", { 560, 192, 81, 18 }, "283", kNoEntries, true, kFace, true, kNone },
    { "Textjspjl", kBox,  "", { 560, 216, 81, 18 }, "0.43", kNoEntries, true, kFace, true, kNone },
    { "Combo7",    kList, "", { 528, 160, 41, 20 }, "6", { "06", "08", "10", "12", "14", "16", "18" }, false, Background::Unchecked, true, kNone },
    { "Combo6",    kList, "", { 608, 160, 49, 20 }, "100", { "100", "120", "150", "180", "200" }, false, Background::Unchecked, true, kNone },
    // Beam frame
    { "Frame2",    "QGroupBox", "", { 16, 160, 393, 193 }, "雨篷梁计算", kNoEntries, false, Background::Unchecked, true, kNone },
    { "Combo3",    kList, "Frame2", { 144, 24, 49, 20 }, "200", { "200", "240", "250", "300", "350", "370", "400" }, false, Background::Unchecked, true, kNone },
    { "Combo4",    kList, "Frame2", { 144, 56, 49, 20 }, "200", { "200", "250", "300", "350", "400", "450", "500", "550" }, false, Background::Unchecked, true, kNone },
    { "Text2",     kBox,  "", { 160, 248, 49, 18 }, "2", kNoEntries, false, kWhite, true, kNone },
    { "Text8",     kBox,  "Frame2", { 144, 120, 49, 18 }, "25", kNoEntries, false, kWhite, true, kNone },
    { "Text4",     kBox,  "Frame2", { 144, 152, 49, 18 }, "5", kNoEntries, false, Background::HighlightText, true, "荷载标准值" },
    { "Text3",     kBox,  "Frame2", { 320, 24, 49, 18 }, "", kNoEntries, true, kFace, true, kNone },
    { "Text5",     kBox,  "Frame2", { 320, 56, 49, 18 }, "", kNoEntries, true, kFace, true, kNone },
    { "Combo8",    kList, "Frame2", { 272, 88, 41, 20 }, "2", { "02", "03", "04", "05", "06" }, false, Background::Unchecked, true, kNone },
    { "Combo5",    kList, "Frame2", { 328, 88, 41, 20 }, "12", { "12", "14", "16", "18", "20", "22", "25" }, false, Background::Unchecked, true, kNone },
    { "Text11",    kBox,  "Frame2", { 304, 120, 65, 18 }, "226", kNoEntries, true, kFace, true, kNone },
    { "Text9",     kBox,  "Frame2", { 320, 152, 49, 18 }, "", kNoEntries, true, kFace, true, kNone },
    // Calculation sheet and buttons
    { "Frame1",    "QGroupBox", "", { 424, 240, 265, 217 }, "计算书", kNoEntries, false, Background::Unchecked, true, kNone },
    { "jss",       "QPlainTextEdit", "", { 448, 264, 225, 169 }, "", kNoEntries, true, kFace, false, kNone },
    { "Command2",  "QPushButton", "", { 56, 392, 113, 25 }, "清空结果", kNoEntries, false, Background::Unchecked, true, kNone },
    { "Command1",  "QPushButton", "", { 208, 392, 129, 25 }, "计算", kNoEntries, false, Background::Unchecked, true, kNone },
};
// clang-format on

// The 56 controls the Tab key visits, in order, starting from Texthengz.
const QStringList kTabVisits = {
    "Texthengz",
    "Texthuoz",
    "Textlen",
    "Texthd",
    "Combo1",
    "Combo2",
    "Textbhc",
    "Command1",
    "Text6",
    "Text7",
    "Textas",
    "Textro",
    "Textjspjl",
    "Command2",
    "Text1_0",
    "Text1_1",
    "Text1_2",
    "Text1_3",
    "Textjz",
    "Text1_4",
    "Text1_5",
    "Text1_6",
    "Text1_7",
    "Text1_8",
    "Text1_9",
    "Text1_10",
    "Text1_11",
    "Text1_12",
    "jss",
    "Text1_13",
    "Text1_14",
    "Combo4",
    "Combo3",
    "Text1_15",
    "Text2",
    "Text1_17",
    "Text3",
    "Text1_16",
    "Text4",
    "Text1_18",
    "Text5",
    "Text1_19",
    "Text8",
    "Text1_20",
    "Text9",
    "Text1_21",
    "Text1_22",
    "Combo6",
    "Text1_23",
    "Text10",
    "Combo7",
    "Text1_24",
    "Combo5",
    "Combo8",
    "Text1_25",
    "Text11",
};

// Looks the colour up in the application palette at each call, so the expectation follows the
// platform and style the test runs under instead of a fixed RGB value.
QColor systemColour(Background background)
{
    switch (background) {
    case Background::White:
        // The roles here are those of the application palette. The control itself is always asked
        // for its Base role, the fill of a text box, so a ButtonFace box is one whose own Base
        // equals the application's Button colour.
        return QApplication::palette().color(QPalette::Base);
    case Background::ButtonFace:
        return QApplication::palette().color(QPalette::Button);
    case Background::HighlightText:
        return QApplication::palette().color(QPalette::HighlightedText);
    // There is no default branch, so a compiler that warns about unhandled enumerators can point
    // here when a new background is added.
    case Background::Unchecked:
        break;
    }
    // An invalid colour, reached for Unchecked. controlsAsLaidOut() tests for Unchecked first and
    // so never compares with it.
    return {};
}

// Reads the visible text through the accessor of the control's own class, so one comparison serves
// text boxes, lists, frames, buttons and the sheet.
QString shownText(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->text();
    // For an editable list this is the text in its edit field, which is how a first text outside
    // the entries, such as "2" in Combo8, can be seen.
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return list->currentText();
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frame->title();
    if (const auto *button = qobject_cast<const QPushButton *>(control))
        return button->text();
    if (const auto *sheet = qobject_cast<const QPlainTextEdit *>(control))
        return sheet->toPlainText();
    // Matches no expected text, so a control of a kind not handled above fails its row. An empty
    // string would let it pass wherever the table expects no text.
    return QStringLiteral("<unknown kind>");
}

// Gives the entries in list order, and an empty list for anything but a QComboBox, which equals
// the kNoEntries in those rows.
QStringList entriesOf(const QWidget *control)
{
    QStringList entries;
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
    return entries;
}

bool isReadOnly(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->isReadOnly();
    if (const auto *sheet = qobject_cast<const QPlainTextEdit *>(control))
        return sheet->isReadOnly();
    // Lists, frames and buttons end here, so a list whose edit field refused typing would not be
    // noticed by this check; listsKeepTypedTextAndEntries() types into four of them.
    return false;
}

bool isFramed(const QWidget *control)
{
    if (const auto *box = qobject_cast<const QLineEdit *>(control))
        return box->hasFrame();
    // A QPlainTextEdit has no hasFrame(); its border is the frame shape it inherits from QFrame.
    // The jss row expects NoFrame, hence false.
    if (const auto *sheet = qobject_cast<const QPlainTextEdit *>(control))
        return sheet->frameShape() != QFrame::NoFrame;
    // Must agree with the framed column of the list, frame and button rows, which all say true.
    return true;
}

} // namespace

// Qt Test runs the private slots as tests, in the order declared. A slot ending in _data fills the
// rows for the slot of the same name without that ending, and the four reserved names
// initTestCase, init, cleanup and cleanupTestCase are hooks, not tests.
class Form1LayoutTest : public QObject
{
    Q_OBJECT

private:
    // Declared before w_ so that it is destroyed after it: members go in reverse order, and the
    // window is opened with this object.
    ScriptedMessages messages_;
    std::unique_ptr<Form1> w_;

    // Has to be taken before the first window is opened, since pluginFoldersGivenBack() compares
    // it with the folders Qt reports afterwards.
    QStringList pluginFoldersBeforeAnyWindow_;

private slots:
    // Runs once, ahead of the first init(), which makes it the one place where no window has been
    // built yet.
    void initTestCase() { pluginFoldersBeforeAnyWindow_ = QCoreApplication::libraryPaths(); }
    // A failure here makes Qt Test skip the test body for that row, so the tests can use w_
    // without checking it.
    void init() { QVERIFY(openMainWindow(w_, messages_)); }
    // Also correct when w_ is already empty, as after clientAreaInEveryStyle(), because resetting
    // an empty pointer does nothing.
    void cleanup() { w_.reset(); }

    // One row per control, tagged with its name, so a failure names the control and the remaining
    // controls are still checked.
    void controlsAsLaidOut_data()
    {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kExpected)); ++i)
            QTest::newRow(kExpected[i].name) << i;
    }
    // A failed check returns from the function at once, so the order matters: existence and class
    // come before the checks that use them, and the parent comes before the geometry that is
    // relative to it.
    void controlsAsLaidOut()
    {
        QFETCH(int, row);
        const Expected &e = kExpected[row];
        const auto *control = controlNamed<QWidget>(*w_, e.name);
        QVERIFY(control);
        QVERIFY2(control->inherits(e.kind), control->metaObject()->className());
        // Tests the first character of the name: "" stands for the central widget, which holds the
        // controls that lie directly on the window.
        const QWidget *parent
            = *e.parent ? controlNamed<QWidget>(*w_, e.parent) : w_->centralWidget();
        QCOMPARE(control->parentWidget(), parent);
        QCOMPARE(control->geometry(), e.pixels);
        QCOMPARE(shownText(control), e.firstText);
        QCOMPARE(entriesOf(control), e.entries);
        QCOMPARE(isReadOnly(control), e.readOnly);
        QCOMPARE(isFramed(control), e.framed);
        QCOMPARE(control->toolTip(), e.tooltip);
        // Lists, frames and buttons are left out because their look is drawn by the style, not by
        // a single Base fill.
        if (e.background != Background::Unchecked)
            QCOMPARE(control->palette().color(QPalette::Base), systemColour(e.background));
        // True only if the ancestors are shown as well, so a control in a hidden frame would fail.
        QVERIFY(control->isVisible());
        // A text wider than its box shows from its beginning.
        if (const auto *box = qobject_cast<const QLineEdit *>(control))
            QCOMPARE(box->cursorPosition(), 0);
        // The first text is where a box or list starts, not an edit: Undo has nothing to take back.
        const auto *list = qobject_cast<const QComboBox *>(control);
        // A list is checked through its inner edit field. Frames, buttons and the sheet give null
        // here and skip the block.
        if (const auto *edit = list ? list->lineEdit() : qobject_cast<const QLineEdit *>(control)) {
            // QLineEdit::setText() clears the undo history and the modified flag, whereas insert()
            // leaves a step to undo. A first text put in by the second way would fail here.
            QVERIFY(!edit->isUndoAvailable());
            QVERIFY(!edit->isModified());
        }
    }

    // No control beyond the laid-out ones: each name once, 58 in all. Qt names the inner parts
    // of its widgets "qt_…".
    void noOtherControls()
    {
        // findChildren() searches all levels, so the controls inside Frame2 are collected along
        // with those lying directly on the window.
        QStringList names;
        for (const QWidget *control : w_->centralWidget()->findChildren<QWidget *>()) {
            const QString name = control->objectName();
            if (!name.isEmpty() && !name.startsWith(QStringLiteral("qt_")))
                names << name;
        }
        // Together with controlsAsLaidOut(), which finds each expected name, the two counts rule
        // out extras. A second Text2 gives 59 names and fails here.
        QCOMPARE(names.size(), int(std::size(kExpected)));
        // Catches a repeated name that hides behind a correct total: 58 names with one used twice
        // make only 57 distinct ones.
        QCOMPARE(QSet<QString>(names.begin(), names.end()).size(), names.size());
    }

    // The menu bar is made while Qt sees no plugin folders. They come back, and Qt still reads
    // the formats it reads only through a plugin (Qt for Windows is built here without JPEG).
    void pluginFoldersGivenBack()
    {
        QCOMPARE(QCoreApplication::libraryPaths(), pluginFoldersBeforeAnyWindow_);
        const QList<QByteArray> formats = QImageReader::supportedImageFormats();
        QVERIFY(formats.contains("gif"));
#ifdef Q_OS_WIN
        QVERIFY(formats.contains("ico"));
#else
        QVERIFY(formats.contains("jpeg"));
#endif
    }

    void windowAsLaidOut()
    {
        QCOMPARE(w_->objectName(), QStringLiteral("Form1"));
        QCOMPARE(w_->windowTitle(), QStringLiteral("Quarn"));
        // The size of the area below the menu bar, not of the whole window, whose height also
        // depends on the style's menu bar.
        QCOMPARE(w_->centralWidget()->size(), QSize(691, 472));
        QCOMPARE(w_->centralWidget()->palette().color(QPalette::Window),
            QApplication::palette().color(QPalette::Button));
        // A child widget does not paint its Window colour by itself, so the palette checked above
        // would have no visible effect without this flag.
        QVERIFY(w_->centralWidget()->autoFillBackground());
        QCOMPARE(focusedControl(), QStringLiteral("Texthengz"));
        QCOMPARE(w_->sheetText(), QString());
    }

    // The client area keeps its size in every style: the Windows styles give the menu bar a pixel
    // more for the window's width than its size hint says.
    void clientAreaInEveryStyle_data()
    {
        QTest::addColumn<QString>("style");
        for (const QString &style : QStyleFactory::keys())
            QTest::newRow(qPrintable(style)) << style;
    }
    void clientAreaInEveryStyle()
    {
        QFETCH(QString, style);
        // The window made by init() was laid out under the old style. It is dropped so that the
        // one below is built entirely under the style being tested.
        w_.reset();
        // Puts the style back even when a check below returns early. The name is captured now,
        // before setStyle(), and the guard is declared before w, so the window is destroyed first
        // and the style restored after it.
        const auto restore = qScopeGuard(
            [original = QApplication::style()->name()] { QApplication::setStyle(original); });
        QApplication::setStyle(style);
        Form1 w(nullptr, &messages_);
        w.show();
        // Waits until the window is really on screen, when its layout has been carried out and the
        // size below is final.
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QCOMPARE(w.centralWidget()->size(), QSize(691, 472));
    }

#ifdef Q_OS_WIN
    // On Qt's Windows platform the windows are drawn in the style the program ships with.
    void shippedStyleOnWindows()
    {
        if (QGuiApplication::platformName() != u"windows")
            QSKIP("the offscreen platform draws in its own style");
        QCOMPARE(QApplication::style()->name(), QStringLiteral("windowsvista"));
    }
#endif

    // A larger or smaller window shows more background or cuts the layout off; nothing moves.
    void resizingMovesNothing_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("larger") << QSize(1200, 900);
        QTest::newRow("smaller") << QSize(300, 200);
    }
    // The smaller size cuts through the layout: Command1 starts at y 392, far below a window 200
    // high, and must still keep its place.
    void resizingMovesNothing()
    {
        QFETCH(QSize, size);
        w_->resize(size);
        // The window system may apply a new size later, so this retries while events are
        // processed. It also fails if a minimum size keeps the window larger than 300 by 200.
        QTRY_COMPARE(w_->size(), size);
        for (const Expected &e : kExpected)
            QCOMPARE(controlNamed<QWidget>(*w_, e.name)->geometry(), e.pixels);
    }

    // Text2 lies on the beam frame and jss on the sheet frame, and both are drawn above them.
    void windowControlsAboveFrames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("Text2") << "Text2";
        QTest::newRow("jss") << "jss";
    }
    void windowControlsAboveFrames()
    {
        QFETCH(QString, name);
        const auto *control = w_->centralWidget()->findChild<QWidget *>(name);
        // childAt() returns the topmost visible widget at a point. The centre of Text2 is (184,
        // 256), which lies inside Frame2 too, so whichever is drawn above is returned.
        QWidget *top = w_->centralWidget()->childAt(control->geometry().center());
        QVERIFY(top);
        // For jss the hit is the viewport inside the text edit rather than the edit itself, so a
        // descendant of the control counts as well.
        QVERIFY2(top == control || control->isAncestorOf(top), qPrintable(top->objectName()));
    }

    // The engineer selects the calculated sheet from the keyboard to copy it, and nothing typed
    // changes it; it scrolls up and down only, since a line wider than the box wraps, even one
    // without a space.
    void sheetIsSelectableNotEditable()
    {
        // The sheet is empty when the window opens. The first texts of the inputs are enough for a
        // calculation, so nothing needs to be typed first.
        QTest::mouseClick(controlNamed<QPushButton>(*w_, "Command1"), Qt::LeftButton);
        auto *sheet = controlNamed<QPlainTextEdit>(*w_, "jss");
        const QString calculated = sheet->toPlainText();
        // Without this an empty sheet would pass the comparison after the key presses, since there
        // would be nothing to delete.
        QVERIFY(!calculated.isEmpty());
        sheet->setFocus();
        QTest::keyClicks(sheet, QStringLiteral("12x"));
        QTest::keyClick(sheet, Qt::Key_Backspace);
        QTest::keyClick(sheet, Qt::Key_Delete);
        QTest::keyClick(sheet, Qt::Key_Return);
        QCOMPARE(sheet->toPlainText(), calculated);

        // Moves the cursor to the start of the sheet. In a read-only text edit this works only if
        // selecting by keyboard is switched on.
        QTest::keyClick(sheet, Qt::Key_Home, Qt::ControlModifier);
        QTest::keyClick(sheet, Qt::Key_Down, Qt::ShiftModifier);
        // Shift and Down select the first line with its line break, which selectedText() gives as
        // the paragraph separator U+2029 instead of a newline. The first line must therefore fit
        // the width of the box without wrapping.
        QCOMPARE(sheet->textCursor().selectedText(), calculated.section(u'\n', 0, 0) + u'\u2029');
        QVERIFY(sheet->verticalScrollBar()->maximum() > 0);

        // 400 digits offer no space to break at. With wrapping at word boundaries only they would
        // stay on one line and the horizontal range would be above 0.
        sheet->setPlainText(QString(400, u'8'));
        QCOMPARE(sheet->horizontalScrollBar()->maximum(), 0);
    }

    // An empty parent puts the action on the menu bar itself; otherwise it names the menu that
    // holds it.
    void menusAsLaidOut_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("parent");
        QTest::newRow("mnufle") << "mnufle"
                                << "文件(&f)"
                                << "";
        QTest::newRow("mnurnw") << "mnurnw"
                                << "重新输入(&N)"
                                << "mnufle";
        QTest::newRow("mnuext") << "mnuext"
                                << "退出(&x)"
                                << "mnufle";
        QTest::newRow("mnujs") << "mnujs"
                               << "计算(&g)"
                               << "";
        QTest::newRow("mnuhlp") << "mnuhlp"
                                << "帮助(&h)"
                                << "";
        QTest::newRow("mnuabt") << "mnuabt"
                                << "关于(&abt)"
                                << "mnuhlp";
        QTest::newRow("mnuad") << "mnuad"
                               << "作者(&ad)"
                               << "mnuhlp";
    }
    void menusAsLaidOut()
    {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, parent);
        // The name of a title belongs to two objects, the action on the bar and the QMenu it
        // opens, and the type given to findChild() picks between them.
        const auto *action = w_->findChild<QAction *>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), caption);
        QVERIFY(action->isEnabled());
        QVERIFY(action->isVisible());
        QVERIFY(action->shortcut().isEmpty());
        QVERIFY(!action->isCheckable());
        // A title holds a submenu; mnujs and the items act when chosen.
        const bool title = name == u"mnufle" || name == u"mnuhlp";
        QCOMPARE(action->menu() != nullptr, title);
        // Checks membership only. The order, and that nothing else is in the menus, is left to
        // menuBarOrder().
        const QList<QAction *> siblings = parent.isEmpty()
            ? w_->menuBar()->actions()
            : w_->findChild<QMenu *>(parent)->actions();
        QVERIFY(siblings.contains(action));
    }

    void menuBarOrder()
    {
        QStringList names;
        // actions() is in display order, and the exact comparison below also fails on an extra
        // action, even a separator, whose name would be empty.
        for (const QAction *action : w_->menuBar()->actions())
            names << action->objectName();
        QCOMPARE(names, QStringList({ "mnufle", "mnujs", "mnuhlp" }));
        QStringList items;
        for (const char *title : { "mnufle", "mnuhlp" })
            for (const QAction *action : w_->findChild<QMenu *>(title)->actions())
                items << action->objectName();
        QCOMPARE(items, QStringList({ "mnurnw", "mnuext", "mnuabt", "mnuad" }));
    }

    // Records the focus before the first Tab and after each one, 57 names in all, and compares the
    // whole walk at once so that a failure shows where it leaves the expected path.
    void tabVisitsEveryControlInOrder()
    {
        QStringList visited { focusedControl() };
        for (int i = 0; i < kTabVisits.size(); ++i) {
            // The key goes to whatever has the focus now, so the walk follows the window's real
            // order. It gets past jss only if Tab leaves the sheet instead of being taken as
            // input.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            visited << focusedControl();
        }
        // The extra name at the end is the step from Text11 back to Texthengz, which shows that
        // the order closes into a ring.
        QCOMPARE(visited, kTabVisits + QStringList { "Texthengz" });
    }

    // The lists keep their entries: no completion to an entry's case, nothing added by Enter.
    void listsKeepTypedTextAndEntries_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("typed");
        QTest::newRow("lower-case concrete grade") << "Combo1"
                                                   << "c20";
        QTest::newRow("lower-case steel grade") << "Combo2"
                                                << "hrb335";
        QTest::newRow("bar diameter not listed") << "Combo7"
                                                 << "07";
        QTest::newRow("beam width not listed") << "Combo3"
                                               << "260";
    }
    // An editable QComboBox would by default complete "c20" to "C20" and append an unlisted text
    // such as "07" on Enter. The text and the entries are compared separately because either can
    // change without the other.
    void listsKeepTypedTextAndEntries()
    {
        QFETCH(QString, name);
        QFETCH(QString, typed);
        auto *list = w_->centralWidget()->findChild<QComboBox *>(name);
        // Taken before typing, so the test compares the list with itself and does not depend on
        // the layout table.
        const QStringList entries = entriesOf(list);
        list->setFocus();
        // The typed text replaces the first text; otherwise "07" would be joined to the "6"
        // already in Combo7.
        list->lineEdit()->selectAll();
        QTest::keyClicks(list, typed);
        QTest::keyClick(list, Qt::Key_Return);
        QCOMPARE(list->currentText(), typed);
        QCOMPARE(entriesOf(list), entries);
    }

    // "6" and "2" are not entries: the first step down the list reaches "06" and "02".
    void firstEntryBelowFirstText_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("firstEntry");
        QTest::newRow("Combo7") << "Combo7"
                                << "06";
        QTest::newRow("Combo8") << "Combo8"
                                << "02";
        // "C20" is both the first text and the first entry, so this row shows that the text is not
        // a selected entry: from a selected "C20" the Down key would go on to "C25".
        QTest::newRow("Combo1") << "Combo1"
                                << "C20";
    }
    void firstEntryBelowFirstText()
    {
        QFETCH(QString, name);
        QFETCH(QString, firstEntry);
        auto *list = w_->centralWidget()->findChild<QComboBox *>(name);
        list->setFocus();
        // With no entry selected the current index is -1, so one step down gives index 0, the
        // first entry. For Combo7 that is "06"; had "06" been selected already, the result would
        // be "08".
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentText(), firstEntry);
    }

    // A caption field reads as a label but is an ordinary text box: only what it shows changes.
    void captionAcceptsTypedText()
    {
        auto *caption = controlNamed<QLineEdit>(*w_, "Text1_0");
        caption->setFocus();
        caption->selectAll();
        QTest::keyClicks(caption, QStringLiteral("x"));
        QCOMPARE(caption->text(), QStringLiteral("x"));
        // The load value beside the caption is untouched by the new caption text.
        QCOMPARE(quarn::testing::fieldText(*w_, "Texthengz"), QStringLiteral("5"));
    }

    // The backgrounds are system colours: a new colour scheme repaints them.
    void followsTheColourScheme()
    {
        const QPalette original = QApplication::palette();
        QPalette scheme = original;
        // Button feeds the captions, the results and the window background, and HighlightedText
        // feeds Text4. Two different colours show that each box follows its own role.
        scheme.setColor(QPalette::Button, QColor(0x40, 0x60, 0x80));
        scheme.setColor(QPalette::HighlightedText, QColor(0xff, 0xee, 0xdd));
        QApplication::setPalette(scheme);
        // The new palette reaches the widgets through the event loop.
        const auto background = [this](const char *name) {
            return controlNamed<QLineEdit>(*w_, name)->palette().color(QPalette::Base);
        };
        // Only the first comparison has to wait for the new palette; the ones after it read the
        // state reached by then.
        QTRY_COMPARE(background("Text1_0"), QColor(0x40, 0x60, 0x80));
        QCOMPARE(background("Text6"), QColor(0x40, 0x60, 0x80));
        QCOMPARE(background("Text4"), QColor(0xff, 0xee, 0xdd));
        QCOMPARE(w_->centralWidget()->palette().color(QPalette::Window), QColor(0x40, 0x60, 0x80));
        // This caption uses the Base colour, which the scheme leaves alone, so it must not have
        // picked up the new Button colour.
        QCOMPARE(background("Text1_23"), scheme.color(QPalette::Base));
        // The palette belongs to the application, so destroying the window in cleanup() would not
        // undo the change.
        QApplication::setPalette(original);
    }
};

// Supplies main(), creates the application object that widgets need and runs the slots above. The
// moc include after it is required because the Q_OBJECT class is defined in a source file, not a
// header.
QTEST_MAIN(Form1LayoutTest)
#include "form1_layout_test.moc"
