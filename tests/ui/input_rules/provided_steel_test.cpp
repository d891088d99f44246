// The provided steel of the slab and the beam: it runs when the engineer picks an entry of a bar
// list, by mouse or by keyboard, and at no other time.
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

#include "tests/ui/input_rules/user_input.h"

using namespace quarn;
using namespace quarn::testing;

namespace {

using Step = std::function<void(MainWindow &)>;
using Steps = QList<Step>;

Step picked(const char *list, const char *entry, PickWay way)
{
    return [=](MainWindow &w) { pick(w.list(list), QString::fromLatin1(entry), way); };
}
Step mouse(const char *list, const char *entry)
{
    return picked(list, entry, PickWay::MouseInOpenList);
}
Step keys(const char *list, const char *entry)
{
    return picked(list, entry, PickWay::KeysInOpenList);
}
Step arrows(const char *list, const char *entry)
{
    return picked(list, entry, PickWay::ArrowsInClosedList);
}
// Clicks into the field and types the text over what it shows.
Step typedInto(const char *field, const char *text)
{
    return [=](MainWindow &w) {
        if (QComboBox *list = w.form->control<QComboBox>(field))
            clickIntoList(list);
        else
            clickAsUser(w.box(field));
        retype(QString::fromLatin1(text));
    };
}
Step pressed(const Strokes &strokes)
{
    return [=](MainWindow &) { send(strokes); };
}
Step wheel(const char *list, int steps)
{
    return [=](MainWindow &w) { turnWheel(w.list(list), steps); };
}
Step clickedOn(const char *control)
{
    return [=](MainWindow &w) { clickAsUser(w.control(control)); };
}

// The four result fields of the bar sets.
struct Results
{
    const char *text10;
    const char *textjspjl;
    const char *text11;
    const char *text9;
};
constexpr Results kInitial { "283", "0.43", "226", "" };

void addRow(const char *name, const Steps &steps, Results expected)
{
    QTest::newRow(name) << steps << QString::fromUtf8(expected.text10)
                        << QString::fromUtf8(expected.textjspjl)
                        << QString::fromUtf8(expected.text11) << QString::fromUtf8(expected.text9);
}

} // namespace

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
    QCOMPARE(w_->text("Text10"), text10);
    QCOMPARE(w_->text("Textjspjl"), textjspjl);
    QCOMPARE(w_->text("Text11"), text11);
    QCOMPARE(w_->text("Text9"), text9);
}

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
    addRow("slab 6 at 100, the initial texts", { mouse("Combo6", "100") },
        { "282.6", "0.19", "226", "" });
    addRow("slab 08 at 150", { keys("Combo7", "08"), keys("Combo6", "150") },
        { "334.9333", "0.22", "226", "" });
    addRow("slab 10 at 200", { arrows("Combo7", "10"), arrows("Combo6", "200") },
        { "392.5", "0.26", "226", "" });
    addRow("slab 12 at 100", { mouse("Combo6", "100"), mouse("Combo7", "12") },
        { "1130.4", "0.75", "226", "" });
    addRow("slab 14 at 100, a zero before 1.03", { arrows("Combo7", "14") },
        { "1538.6", "01.03", "226", "" });
    addRow("slab 18 at 100", { keys("Combo7", "18") }, { "2543.4", "01.7", "226", "" });
    addRow("slab 6 at 100, the spacing picked by the wheel", { wheel("Combo6", 1) },
        { "282.6", "0.19", "226", "" });
    addRow("slab 120 mm thick", { typedInto("Texthd", "120"), mouse("Combo6", "100") },
        { "282.6", "0.24", "226", "" });
    addRow("slab: typed 10, then 150 picked", { typedInto("Combo7", "10"), mouse("Combo6", "150") },
        { "523.3333", "0.35", "226", "" });
    addRow("slab: typed diameter 0", { typedInto("Combo7", "0"), keys("Combo6", "100") },
        { "0", "00", "226", "" });
    // The beam 200 × 200 with 25 mm cover, so h0 = 165 mm.
    addRow("beam 2 × 12, the initial texts", { mouse("Combo5", "12") },
        { "283", "0.43", "226.08", ".69" });
    addRow("beam 02 × 14", { keys("Combo8", "02"), keys("Combo5", "14") },
        { "283", "0.43", "307.72", ".93" });
    addRow("beam 02 × 16", { arrows("Combo8", "02"), arrows("Combo5", "16") },
        { "283", "0.43", "401.92", "1.22" });
    addRow("beam 03 × 25", { mouse("Combo5", "25"), mouse("Combo8", "03") },
        { "283", "0.43", "1471.875", "4.46" });
    addRow("beam 06 × 25", { arrows("Combo5", "25"), keys("Combo8", "06") },
        { "283", "0.43", "2943.75", "8.92" });
    addRow("beam: typed 3.5 bars count as 4", { typedInto("Combo8", "3.5"), mouse("Combo5", "12") },
        { "283", "0.43", "452.16", "1.37" });
    addRow("beam: typed 2.5 bars count as 2",
        { typedInto("Combo8", "2.5"), arrows("Combo5", "12") }, { "283", "0.43", "226.08", ".69" });
    addRow("beam: 200 mm cover, a negative depth",
        { typedInto("Text8", "200"), keys("Combo5", "12") }, { "283", "0.43", "226.08", "-11.3" });
    addRow("beam: typed diameter 0", { typedInto("Combo5", "0"), mouse("Combo8", "02") },
        { "283", "0.43", "0", "0" });
    // The ratio is worked from the area as Text11 shows it: the stored 2012.1752 would give 4.06.
    addRow("beam: ratio from the area as shown",
        { typedInto("Combo3", "300"), typedInto("Combo5", "35.8"), mouse("Combo8", "02") },
        { "283", "0.43", "2012.175", "4.07" });
    // Other inputs changed afterwards refresh nothing.
    addRow("beam: a later cover change", { mouse("Combo5", "12"), typedInto("Text8", "200") },
        { "283", "0.43", "226.08", ".69" });
}

void ProvidedSteelTest::runExpectingNoBox()
{
    QFETCH(Steps, steps);
    run(steps);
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
    addRow("10 into Combo7, then Enter", { typedInto("Combo7", "10"), pressed(kEnter) }, kInitial);
    addRow("10 into Combo7, then Tab", { typedInto("Combo7", "10"), pressed(kTab) }, kInitial);
    addRow("150 into Combo6, Enter, then a click away",
        { typedInto("Combo6", "150"), pressed(kEnter), clickedOn("Textbhc") }, kInitial);
    addRow("02 into Combo8, then Shift+Tab", { typedInto("Combo8", "02"), pressed(kShiftTab) },
        kInitial);
    addRow("14 into Combo5, then a click into Combo8",
        { typedInto("Combo5", "14"), clickedOn("Combo8") }, kInitial);
    addRow("12 into Combo7, its list opened and closed with Escape",
        { typedInto("Combo7", "12"),
            [](MainWindow &w) {
                openListByMouse(w.list("Combo7"));
                QVERIFY(QTest::qWaitForWindowExposed(w.list("Combo7")->view()->window()));
                QTest::keyClick(w.list("Combo7")->view(), Qt::Key_Escape);
            },
            clickedOn("Textbhc") },
        kInitial);
    addRow("12 into Combo7, a wheel turn that moves nothing, then a click away",
        { typedInto("Combo7", "12"), wheel("Combo7", -1), clickedOn("Textbhc") }, kInitial);
    addRow("entries set from code", { [](MainWindow &w) {
        for (const char *list : { "Combo7", "Combo6", "Combo8", "Combo5" })
            w.list(list)->setCurrentIndex(2);
    } },
        kInitial);
    addRow("a thickness typed after no pick", { typedInto("Texthd", "120"), pressed(escape) },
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
        Results expected;
        const char *message;
    };
    const Row rows[] = {
        { "slab diameter not a number", { typedInto("Combo7", "abc"), mouse("Combo6", "150") },
            kInitial, "“板实配钢筋直径(mm)”中的内容不是有效的数字，请重新输入。" },
        { "slab spacing empty", { typedInto("Combo6", ""), keys("Combo7", "10") }, kInitial,
            "“板实配钢筋间距(mm)”中的内容不是有效的数字，请重新输入。" },
        { "slab spacing zero", { typedInto("Combo6", "0"), keys("Combo7", "10") }, kInitial,
            "实配钢筋的间距为零，请检查钢筋间距。" },
        { "slab area beyond a float", { typedInto("Combo7", "1e30"), mouse("Combo6", "100") },
            kInitial, "计算结果实配钢筋面积超出数值范围，请检查输入的数据。" },
        // The area is written before the thickness is read, and stays next to the old ratio.
        { "slab thickness empty", { typedInto("Texthd", ""), mouse("Combo6", "100") },
            { "282.6", "0.43", "226", "" },
            "“雨逢板厚度(mm)”中的内容不是有效的数字，请重新输入。" },
        { "slab thickness zero", { typedInto("Texthd", "0"), keys("Combo6", "100") },
            { "282.6", "0.43", "226", "" },
            "无法计算实际配筋率：“雨逢板厚度(mm)”为零，请检查板厚。" },
        { "beam bar count beyond 16 bits", { typedInto("Combo8", "40000"), mouse("Combo5", "12") },
            kInitial, "“梁实配钢筋根数”的数值超出范围，请重新输入。" },
        { "beam bar count in words", { typedInto("Combo8", "two"), keys("Combo5", "12") }, kInitial,
            "“梁实配钢筋根数”中的内容不是有效的数字，请重新输入。" },
        { "beam diameter empty", { typedInto("Combo5", ""), mouse("Combo8", "02") }, kInitial,
            "“梁实配钢筋直径(mm)”中的内容不是有效的数字，请重新输入。" },
        { "beam height not a number", { typedInto("Combo4", "h"), mouse("Combo5", "12") },
            { "283", "0.43", "226.08", "" },
            "“雨篷梁高h(mm)”中的内容不是有效的数字，请重新输入。" },
        { "beam cover empty", { typedInto("Text8", ""), arrows("Combo5", "12") },
            { "283", "0.43", "226.08", "" },
            "“保护层厚度(mm)”中的内容不是有效的数字，请重新输入。" },
        { "beam width empty", { typedInto("Combo3", ""), keys("Combo5", "14") },
            { "283", "0.43", "307.72", "" },
            "“雨篷梁宽b(mm)”中的内容不是有效的数字，请重新输入。" },
        { "beam width zero", { typedInto("Combo3", "0"), mouse("Combo5", "12") },
            { "283", "0.43", "226.08", "" }, "雨篷梁宽为零，无法计算实际配筋率。请检查梁宽。" },
        { "beam effective depth zero", { typedInto("Text8", "190"), mouse("Combo5", "12") },
            { "283", "0.43", "226.08", "" },
            "梁的有效高度h-保护层厚度-10为零，无法计算实际配筋率。请检查梁高和保护层厚度。" },
    };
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
    const QList<ShownBox> oneBox { ShownBox { message, title, MessageButtons::Ok, {} } };
    QCOMPARE(w_->messages.boxes, oneBox);
}

void ProvidedSteelTest::calculateAfterAPickReplacesOnlyTheSlabRatio()
{
    pick(w_->list("Combo7"), QStringLiteral("12"), PickWay::MouseInOpenList);
    pick(w_->list("Combo5"), QStringLiteral("14"), PickWay::KeysInOpenList);
    QCOMPARE(w_->text("Textjspjl"), QStringLiteral("0.75"));

    clickAsUser(w_->control<QPushButton>("Command1"));
    QCOMPARE(w_->text("Text6"), QStringLiteral("12.225"));
    QCOMPARE(w_->text("Textjspjl"), QStringLiteral("0.43"));
    QCOMPARE(w_->text("Text10"), QStringLiteral("1130.4"));
    QCOMPARE(w_->text("Text11"), QStringLiteral("307.72"));
    QCOMPARE(w_->text("Text9"), QStringLiteral(".93"));
}

QTEST_MAIN(ProvidedSteelTest)
#include "provided_steel_test.moc"
