// The provided steel of the slab and the beam: it runs when the engineer picks an entry of a bar
// list, by mouse or by keyboard, and at no other time.
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "tests/ui/helpers/user_input.h"

using namespace quarn;
using namespace quarn::testing;
using quarn::controls::Field;

namespace {

using Step = std::function<void(MainWindow &)>;
using Steps = QList<Step>;

// Qt Test fills the table before init() has made a window, so a step only stores what to do and
// gets the window when the row runs. The lambda copies the pointer, not the characters, so entry
// must outlive the table, as a string literal does.
Step picked(Field list, const char *entry, PickWay way)
{
    return [=](MainWindow &w) { pick(w.list(list), QString::fromLatin1(entry), way); };
}
Step mouse(Field list, const char *entry)
{
    return picked(list, entry, PickWay::MouseInOpenList);
}
Step keys(Field list, const char *entry)
{
    return picked(list, entry, PickWay::KeysInOpenList);
}
Step arrows(Field list, const char *entry)
{
    return picked(list, entry, PickWay::ArrowsInClosedList);
}
// Clicks into the field and types the text over what it shows.
Step typedInto(Field field, const char *text)
{
    return [=](MainWindow &w) {
        // One helper serves both kinds of field: when the control is not a combo box the pointer
        // is null and the field is taken as a text box.
        if (QComboBox *list = w.form->control<QComboBox>(field))
            clickIntoList(list);
        else
            clickAsUser(w.box(field));
        retype(QString::fromLatin1(text));
    };
}
// The strokes go wherever the focus is, so this step needs one before it that puts the focus in
// the right field, such as typedInto.
Step pressed(const Strokes &strokes)
{
    return [=](MainWindow &) { send(strokes); };
}
// The sign gives the direction: 1 brings Combo6 to 100 in the picks, while -1 leaves Combo7 where
// it is in the rows that expect nothing to run.
Step wheel(Field list, int steps)
{
    return [=](MainWindow &w) { turnWheel(w.list(list), steps); };
}
Step clickedOn(Field control)
{
    return [=](MainWindow &w) { clickAsUser(w.control(control)); };
}

// The four result fields of the bar sets.
struct Results
{
    // Steel area of the slab in mm² per metre of width.
    const char *text10;
    // Steel ratio of the slab in percent.
    const char *textjspjl;
    // Steel area of the beam in mm².
    const char *text11;
    // Steel ratio of the beam in percent, empty until a pick has worked it out.
    const char *text9;
};
// What a new window shows. These texts differ from what a run with the initial lists writes (283
// against 282.6, 0.43 against 0.19, 226 against 226.08), so even a run that changes no input is
// noticed.
constexpr Results kInitial { "283", "0.43", "226", "" };

// The values go in by position, so their order must follow addResultColumns().
void addRow(const char *name, const Steps &steps, Results expected)
{
    QTest::newRow(name) << steps << QString::fromUtf8(expected.text10)
                        << QString::fromUtf8(expected.textjspjl)
                        << QString::fromUtf8(expected.text11) << QString::fromUtf8(expected.text9);
}

} // namespace

// Lets a whole list of steps travel through the test table as one value; the macro must stand
// outside the unnamed namespace.
Q_DECLARE_METATYPE(Steps)

class ProvidedSteelTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void picks_data();
    void picks();
    void typingAloneRunsNothing_data();
    void typingAloneRunsNothing();
    void failures_data();
    void failures();
    void calculateAfterAPickReplacesOnlyTheSlabRatio();

private:
    void run(const Steps &steps);
    void compareResults();
    // Runs the row's steps and compares the four fields; no message box may appear.
    void runExpectingNoBox();

    std::unique_ptr<MainWindow> w_;
};

void ProvidedSteelTest::init()
{
    w_ = std::make_unique<MainWindow>();
}

void ProvidedSteelTest::cleanup()
{
    w_.reset();
}

// Stops at the first step that fails, since a failed check inside a step returns only from that
// step. Callers have to ask currentTestFailed() again, because this return does not end their test
// either.
void ProvidedSteelTest::run(const Steps &steps)
{
    for (const Step &step : steps) {
        step(*w_);
        if (QTest::currentTestFailed())
            return;
    }
}

// Compares the four result fields with the row's columns.
void ProvidedSteelTest::compareResults()
{
    QFETCH(QString, text10);
    QFETCH(QString, textjspjl);
    QFETCH(QString, text11);
    QFETCH(QString, text9);
    QCOMPARE(w_->text(Field::Text10), text10);
    QCOMPARE(w_->text(Field::Textjspjl), textjspjl);
    QCOMPARE(w_->text(Field::Text11), text11);
    QCOMPARE(w_->text(Field::Text9), text9);
}

// Shared by the three tables; failures_data() adds its message column after these, so that column
// is filled last.
static void addResultColumns()
{
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<QString>("text10");
    QTest::addColumn<QString>("textjspjl");
    QTest::addColumn<QString>("text11");
    QTest::addColumn<QString>("text9");
}

void ProvidedSteelTest::picks_data()
{
    addResultColumns();
    // The slab, 150 mm thick: each list runs the whole operation with the other list's text.
    addRow("slab 6 at 100, the initial texts", { mouse(Field::Combo6, "100") },
        { "282.6", "0.19", "226", "" });
    // Area = 3.14 × d² / 4 × 1000 / spacing: 50.24 × 1000 / 150 = 334.9333. Ratio = area / (1000 ×
    // thickness) in percent: 334.9333 / 150000 gives 0.22. The entry 08 counts as 8.
    addRow("slab 08 at 150", { keys(Field::Combo7, "08"), keys(Field::Combo6, "150") },
        { "334.9333", "0.22", "226", "" });
    addRow("slab 10 at 200", { arrows(Field::Combo7, "10"), arrows(Field::Combo6, "200") },
        { "392.5", "0.26", "226", "" });
    // The first pick already runs with diameter 6; the second runs again and replaces both
    // results.
    addRow("slab 12 at 100", { mouse(Field::Combo6, "100"), mouse(Field::Combo7, "12") },
        { "1130.4", "0.75", "226", "" });
    // The ratio text is a 0 put before a number written without its leading zero: .19 becomes
    // 0.19, but 1.03 becomes 01.03.
    addRow("slab 14 at 100, a zero before 1.03", { arrows(Field::Combo7, "14") },
        { "1538.6", "01.03", "226", "" });
    addRow("slab 18 at 100", { keys(Field::Combo7, "18") }, { "2543.4", "01.7", "226", "" });
    addRow("slab 6 at 100, the spacing picked by the wheel", { wheel(Field::Combo6, 1) },
        { "282.6", "0.19", "226", "" });
    // Typing the thickness runs nothing by itself, but the pick reads it: 282.6 / 120000 gives
    // 0.24 instead of 0.19.
    addRow("slab 120 mm thick", { typedInto(Field::Texthd, "120"), mouse(Field::Combo6, "100") },
        { "282.6", "0.24", "226", "" });
    addRow("slab: typed 10, then 150 picked",
        { typedInto(Field::Combo7, "10"), mouse(Field::Combo6, "150") },
        { "523.3333", "0.35", "226", "" });
    // An area of zero is written as 0, and the 0 put before the ratio makes it 00.
    addRow("slab: typed diameter 0", { typedInto(Field::Combo7, "0"), keys(Field::Combo6, "100") },
        { "0", "00", "226", "" });
    // The beam 200 × 200 with 25 mm cover, so h0 = 165 mm.
    addRow("beam 2 × 12, the initial texts", { mouse(Field::Combo5, "12") },
        { "283", "0.43", "226.08", ".69" });
    // Area = bars × 3.14 × d² / 4 = 2 × 153.86 = 307.72. Ratio = 307.72 / (200 × 165) = .93
    // percent. Unlike the slab ratio it gets no 0 in front.
    addRow("beam 02 × 14", { keys(Field::Combo8, "02"), keys(Field::Combo5, "14") },
        { "283", "0.43", "307.72", ".93" });
    addRow("beam 02 × 16", { arrows(Field::Combo8, "02"), arrows(Field::Combo5, "16") },
        { "283", "0.43", "401.92", "1.22" });
    addRow("beam 03 × 25", { mouse(Field::Combo5, "25"), mouse(Field::Combo8, "03") },
        { "283", "0.43", "1471.875", "4.46" });
    addRow("beam 06 × 25", { arrows(Field::Combo5, "25"), keys(Field::Combo8, "06") },
        { "283", "0.43", "2943.75", "8.92" });
    // Halves go to the even number, so 3.5 gives 4 bars and 452.16 mm², while 2.5 in the next row
    // gives 2 and 226.08.
    addRow("beam: typed 3.5 bars count as 4",
        { typedInto(Field::Combo8, "3.5"), mouse(Field::Combo5, "12") },
        { "283", "0.43", "452.16", "1.37" });
    addRow("beam: typed 2.5 bars count as 2",
        { typedInto(Field::Combo8, "2.5"), arrows(Field::Combo5, "12") },
        { "283", "0.43", "226.08", ".69" });
    // The depth is 200 - 200 - 10 = -10 mm. Only a depth of exactly zero is refused, so the ratio
    // comes out negative: 226.08 / (200 × -10) = -11.3 percent.
    addRow("beam: 200 mm cover, a negative depth",
        { typedInto(Field::Text8, "200"), keys(Field::Combo5, "12") },
        { "283", "0.43", "226.08", "-11.3" });
    addRow("beam: typed diameter 0", { typedInto(Field::Combo5, "0"), mouse(Field::Combo8, "02") },
        { "283", "0.43", "0", "0" });
    // The ratio is worked from the area as Text11 shows it: the stored 2012.1752 would give 4.06.
    addRow("beam: ratio from the area as shown",
        { typedInto(Field::Combo3, "300"), typedInto(Field::Combo5, "35.8"),
            mouse(Field::Combo8, "02") },
        { "283", "0.43", "2012.175", "4.07" });
    // Other inputs changed afterwards refresh nothing.
    addRow("beam: a later cover change",
        { mouse(Field::Combo5, "12"), typedInto(Field::Text8, "200") },
        { "283", "0.43", "226.08", ".69" });
}

void ProvidedSteelTest::runExpectingNoBox()
{
    QFETCH(Steps, steps);
    run(steps);
    // After a failed step the fields are in no defined state, and comparing them would only bury
    // the first failure.
    if (QTest::currentTestFailed())
        return;
    compareResults();
    QVERIFY(w_->messages.boxes.isEmpty());
}

void ProvidedSteelTest::picks()
{
    runExpectingNoBox();
}

void ProvidedSteelTest::typingAloneRunsNothing_data()
{
    addResultColumns();
    const Strokes escape = key(Qt::Key_Escape, QStringLiteral("\x1b"));
    // The typed texts equal entries, which is when the list itself reports them as chosen.
    addRow("10 into Combo7, then Enter", { typedInto(Field::Combo7, "10"), pressed(kEnter) },
        kInitial);
    addRow("10 into Combo7, then Tab", { typedInto(Field::Combo7, "10"), pressed(kTab) }, kInitial);
    addRow("150 into Combo6, Enter, then a click away",
        { typedInto(Field::Combo6, "150"), pressed(kEnter), clickedOn(Field::Textbhc) }, kInitial);
    addRow("02 into Combo8, then Shift+Tab", { typedInto(Field::Combo8, "02"), pressed(kShiftTab) },
        kInitial);
    addRow("14 into Combo5, then a click into Combo8",
        { typedInto(Field::Combo5, "14"), clickedOn(Field::Combo8) }, kInitial);
    // Opening the list and closing it with Escape chooses nothing, even though the typed 12 is an
    // entry.
    addRow("12 into Combo7, its list opened and closed with Escape",
        { typedInto(Field::Combo7, "12"),
            [](MainWindow &w) {
                openListByMouse(w.list(Field::Combo7));
                // Escape must not be sent before the popup is on the screen. A failure here leaves
                // only the lambda, and run() then stops the row.
                QVERIFY(QTest::qWaitForWindowExposed(w.list(Field::Combo7)->view()->window()));
                QTest::keyClick(w.list(Field::Combo7)->view(), Qt::Key_Escape);
            },
            clickedOn(Field::Textbhc) },
        kInitial);
    addRow("12 into Combo7, a wheel turn that moves nothing, then a click away",
        { typedInto(Field::Combo7, "12"), wheel(Field::Combo7, -1), clickedOn(Field::Textbhc) },
        kInitial);
    // setCurrentIndex() changes the current entry without the activated signal that a user's
    // choice sends, so this row separates a pick from a mere change of index.
    addRow("entries set from code", { [](MainWindow &w) {
        for (const Field list : { Field::Combo7, Field::Combo6, Field::Combo8, Field::Combo5 })
            w.list(list)->setCurrentIndex(2);
    } },
        kInitial);
    // The slab ratio depends on the thickness, yet stays at 0.43 until a bar list is picked from.
    addRow("a thickness typed after no pick", { typedInto(Field::Texthd, "120"), pressed(escape) },
        kInitial);
}

void ProvidedSteelTest::typingAloneRunsNothing()
{
    runExpectingNoBox();
}

void ProvidedSteelTest::failures_data()
{
    addResultColumns();
    QTest::addColumn<QString>("message");
    struct Row
    {
        const char *name;
        Steps steps;
        // The fields after the failure, which show how far the operation got before it stopped.
        Results expected;
        // The first character also decides the expected title: a message that opens with “ names a
        // field and is an input error, while a quoted name further on does not count.
        const char *message;
    };
    // Bar diameter, spacing and count are read before anything is written, so errors in them leave
    // the initial texts. The beam area is written before height, cover and width are read, so
    // those errors leave a new Text11 beside an empty Text9. Limits: 1e30 squared is far beyond a
    // float's 3.4e38, 40000 is above the 16-bit maximum 32767, and a cover of 190 gives a depth of
    // 200 - 190 - 10 = 0.
    const Row rows[] = {
        { "slab diameter not a number",
            { typedInto(Field::Combo7, "abc"), mouse(Field::Combo6, "150") }, kInitial,
            "“板实配钢筋直径(mm)”中的内容不是有效的数字，请重新输入。" },
        { "slab spacing empty", { typedInto(Field::Combo6, ""), keys(Field::Combo7, "10") },
            kInitial, "“板实配钢筋间距(mm)”中的内容不是有效的数字，请重新输入。" },
        { "slab spacing zero", { typedInto(Field::Combo6, "0"), keys(Field::Combo7, "10") },
            kInitial, "实配钢筋的间距为零，请检查钢筋间距。" },
        { "slab area beyond a float",
            { typedInto(Field::Combo7, "1e30"), mouse(Field::Combo6, "100") }, kInitial,
            "计算结果实配钢筋面积超出数值范围，请检查输入的数据。" },
        // The area is written before the thickness is read, and stays next to the old ratio.
        { "slab thickness empty", { typedInto(Field::Texthd, ""), mouse(Field::Combo6, "100") },
            { "282.6", "0.43", "226", "" },
            "“雨逢板厚度(mm)”中的内容不是有效的数字，请重新输入。" },
        { "slab thickness zero", { typedInto(Field::Texthd, "0"), keys(Field::Combo6, "100") },
            { "282.6", "0.43", "226", "" },
            "无法计算实际配筋率：“雨逢板厚度(mm)”为零，请检查板厚。" },
        { "beam bar count beyond 16 bits",
            { typedInto(Field::Combo8, "40000"), mouse(Field::Combo5, "12") }, kInitial,
            "“梁实配钢筋根数”的数值超出范围，请重新输入。" },
        { "beam bar count in words", { typedInto(Field::Combo8, "two"), keys(Field::Combo5, "12") },
            kInitial, "“梁实配钢筋根数”中的内容不是有效的数字，请重新输入。" },
        { "beam diameter empty", { typedInto(Field::Combo5, ""), mouse(Field::Combo8, "02") },
            kInitial, "“梁实配钢筋直径(mm)”中的内容不是有效的数字，请重新输入。" },
        { "beam height not a number", { typedInto(Field::Combo4, "h"), mouse(Field::Combo5, "12") },
            { "283", "0.43", "226.08", "" },
            "“雨篷梁高h(mm)”中的内容不是有效的数字，请重新输入。" },
        { "beam cover empty", { typedInto(Field::Text8, ""), arrows(Field::Combo5, "12") },
            { "283", "0.43", "226.08", "" },
            "“保护层厚度(mm)”中的内容不是有效的数字，请重新输入。" },
        { "beam width empty", { typedInto(Field::Combo3, ""), keys(Field::Combo5, "14") },
            { "283", "0.43", "307.72", "" },
            "“雨篷梁宽b(mm)”中的内容不是有效的数字，请重新输入。" },
        { "beam width zero", { typedInto(Field::Combo3, "0"), mouse(Field::Combo5, "12") },
            { "283", "0.43", "226.08", "" }, "雨篷梁宽为零，无法计算实际配筋率。请检查梁宽。" },
        { "beam effective depth zero",
            { typedInto(Field::Text8, "190"), mouse(Field::Combo5, "12") },
            { "283", "0.43", "226.08", "" },
            "梁的有效高度h-保护层厚度-10为零，无法计算实际配筋率。请检查梁高和保护层厚度。" },
    };
    // Written out instead of using addRow(), which returns nothing to append the message to.
    for (const Row &row : rows)
        QTest::newRow(row.name) << row.steps << QString::fromUtf8(row.expected.text10)
                                << QString::fromUtf8(row.expected.textjspjl)
                                << QString::fromUtf8(row.expected.text11)
                                << QString::fromUtf8(row.expected.text9)
                                << QString::fromUtf8(row.message);
}

void ProvidedSteelTest::failures()
{
    QFETCH(Steps, steps);
    QFETCH(QString, message);
    run(steps);
    if (QTest::currentTestFailed())
        return;
    compareResults();
    // A field without a number is an input error; a zero divisor or an overflow a design error.
    const QString title
        = message.startsWith(u'“') ? QStringLiteral("输入错误") : QStringLiteral("计算错误");
    // One box and no more: the operation must stop at its first error.
    const QList<ShownBox> oneBox { ShownBox { message, title, commands::MessageButtons::Ok, {} } };
    QCOMPARE(w_->messages.boxes, oneBox);
}

void ProvidedSteelTest::calculateAfterAPickReplacesOnlyTheSlabRatio()
{
    pick(w_->list(Field::Combo7), QStringLiteral("12"), PickWay::MouseInOpenList);
    pick(w_->list(Field::Combo5), QStringLiteral("14"), PickWay::KeysInOpenList);
    // Needed for the check after the click: 0.43 is also the initial text, so only a ratio seen to
    // differ beforehand proves that the calculation wrote it.
    QCOMPARE(w_->text(Field::Textjspjl), QStringLiteral("0.75"));

    clickAsUser(w_->control<QPushButton>("Command1"));
    // The moment shows that the calculation really ran, so the texts kept below were not kept
    // merely because nothing happened.
    QCOMPARE(w_->text(Field::Text6), QStringLiteral("12.225"));
    QCOMPARE(w_->text(Field::Textjspjl), QStringLiteral("0.43"));
    // The area of the pick stays beside the ratio of the calculation, so the two slab fields no
    // longer belong together: 1130.4 would give 0.75.
    QCOMPARE(w_->text(Field::Text10), QStringLiteral("1130.4"));
    QCOMPARE(w_->text(Field::Text11), QStringLiteral("307.72"));
    QCOMPARE(w_->text(Field::Text9), QStringLiteral(".93"));
}

QTEST_MAIN(ProvidedSteelTest)
#include "provided_steel_test.moc"
