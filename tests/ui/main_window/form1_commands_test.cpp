// Calculate and Clear, from the button and from the menu: what each writes, in which order, and
// what a failure leaves behind.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>

#include "tests/ui/helpers/default_sheet.h"
#include "tests/ui/helpers/open_window.h"
#include "tests/ui/helpers/run_command.h"
#include "tests/ui/helpers/scripted_messages.h"
#include "tests/ui/helpers/window_fields.h"
#include "ui/main_window/form1.h"

using namespace quarn;
using namespace quarn::testing;

namespace {

using Edits = QList<QPair<Field, QString>>;

// Slab and beam use the same text and title, so only the number of boxes and the state recorded
// with each tell which section was over-reinforced.
const QString kOverText = QStringLiteral("超筋，请修改梁板截面！");
const QString kOverTitle = QStringLiteral("超筋信息");

// The fields a calculation fills, in one text.
QString results(const Form1 &w)
{
    // Gives the fields as "name=text" pairs in this order, so one comparison covers them all and a
    // failure shows which one differs.
    return fieldTexts(w,
        { Field::Text6, Field::Text7, Field::Textas, Field::Textjspjl, Field::Textro, Field::Text3,
            Field::Text5 });
}

} // namespace

// Each test opens a new window, edits fields through edit(), runs a command by button or menu and
// then compares field texts, the sheet and the recorded message boxes. The expected values
// together pin down the order of a calculation: slab inputs, the guard against shown results, slab
// moment, slab design, slab section of the sheet, beam inputs, beam moment, beam design, beam
// section. A stop at one step leaves the output of the earlier steps in place.
class Form1CommandsTest : public QObject
{
    Q_OBJECT

private:
    // Records the boxes the window would show, so no test waits for a person. It is declared
    // before w_ and therefore outlives the window that was opened with it.
    ScriptedMessages messages_;
    std::unique_ptr<Form1> w_;

    void calculate() { runCommand(*w_, Command::Calculate, Through::Button); }
    void clear() { runCommand(*w_, Command::Clear, Through::Button); }
    // Texts are set as given, for lists too, so a grade such as C40 reaches the command although
    // the design has no row for it.
    void edit(const Edits &edits)
    {
        for (const auto &[name, text] : edits)
            setFieldText(*w_, name, text);
    }

private slots:
    // When this check fails, Qt Test skips the test function, so no test runs on a window that did
    // not open.
    void init() { QVERIFY(openMainWindow(w_, messages_)); }
    void cleanup() { w_.reset(); }

    void calculateOnDefaults_data()
    {
        QTest::addColumn<Through>("through");
        QTest::addColumn<QString>("focusAfter");
        // A click moves the focus to the button, while the menu leaves it in the field where the
        // test put it.
        QTest::newRow("button") << Through::Button << "Command1";
        QTest::newRow("menu") << Through::MenuItem << "Texthuoz";
    }
    void calculateOnDefaults()
    {
        QFETCH(Through, through);
        QFETCH(QString, focusAfter);
        w_->control<QLineEdit>(Field::Texthuoz)->setFocus();
        runCommand(*w_, Command::Calculate, through);
        QCOMPARE(messages_.boxes, QList<ShownBox>());
        QCOMPARE(results(*w_),
            QStringLiteral("Text6=12.225 Text7=15.8 Textas=533.2565 Textjspjl=0.43 Textro=0.24 "
                           "Text3=11.5 Text5=395.8096"));
        // The tooltip says which minimum governs: 0.24 lies above the fixed 0.2 floor, so it names
        // the formula.
        QCOMPARE(w_->control<QLineEdit>(Field::Textro)->toolTip(), QStringLiteral("45ft/fy"));
        QCOMPARE(w_->sheetText(), defaultSheet());
        // The edit's own document keeps plain line feeds, so the text with its CRLF is held in a
        // property of the widget.
        QCOMPARE(w_->control<QPlainTextEdit>(Field::jss)->property("sheetText").toString(),
            defaultSheet());
        // The provided-steel fields belong to the bar-set picks.
        QCOMPARE(fieldText(*w_, Field::Text10), QStringLiteral("283"));
        QCOMPARE(fieldText(*w_, Field::Text11), QStringLiteral("226"));
        QCOMPARE(fieldText(*w_, Field::Text9), QString());
        QCOMPARE(focusedControl(), focusAfter);
        // 395.8096 is wider than its box: its leading digits show.
        QCOMPARE(w_->control<QLineEdit>(Field::Text5)->cursorPosition(), 0);
    }

    // While results are shown only the guard speaks; the grade lists are not even read.
    void secondCalculateOnlyWarns_data()
    {
        QTest::addColumn<Edits>("edits");
        QTest::addColumn<Through>("through");
        QTest::newRow("unchanged, button") << Edits {} << Through::Button;
        QTest::newRow("unchanged, menu") << Edits {} << Through::MenuItem;
        QTest::newRow("new dead load") << Edits { { Field::Texthengz, "7" } } << Through::Button;
        // On a cleared window this grade gives a design error. Here the guard answers first, so
        // the warning is the only box.
        QTest::newRow("grade without a row")
            << Edits { { Field::Combo1, "C40" } } << Through::Button;
        // Beam inputs are read after the slab is done, so this text is not reached either.
        QTest::newRow("beam span not a number")
            << Edits { { Field::Text2, "x" } } << Through::MenuItem;
    }
    void secondCalculateOnlyWarns()
    {
        QFETCH(Edits, edits);
        QFETCH(Through, through);
        // Fills the result fields, which is what makes the guard speak on the next run.
        calculate();
        edit(edits);
        // Taken after the edits, so any difference found later comes from the second command
        // alone.
        const QString before = windowState(*w_);
        runCommand(*w_, Command::Calculate, through);
        // Comparing the whole list also proves that the first calculation showed no box. The last
        // member is empty because no snapshot function is set.
        QCOMPARE(messages_.boxes,
            QList<ShownBox>({ { QStringLiteral("请先清空结果！"), QStringLiteral("错误"),
                commands::MessageButtons::Ok, {} } }));
        QCOMPARE(windowState(*w_), before);
    }

    // A slab input that is not a number stops the command before the guard.
    void slabInputCheckedBeforeGuard()
    {
        // With results on show, both the guard and the number check have something to object to.
        // The single box that appears therefore tells which of them runs first.
        calculate();
        setFieldText(*w_, Field::Texthd, QStringLiteral("1.5.0"));
        const QString before = windowState(*w_);
        calculate();
        QCOMPARE(messages_.boxes.size(), 1);
        QCOMPARE(messages_.boxes[0].title, QStringLiteral("输入错误"));
        // The message names the field by its caption, not by the control's name.
        QCOMPARE(messages_.boxes[0].text,
            QStringLiteral("“雨逢板厚度(mm)”中的内容不是有效的数字，请重新输入。"));
        QCOMPARE(windowState(*w_), before);
    }

    void clearEmptiesSlabResultsOnly_data()
    {
        QTest::addColumn<Through>("through");
        QTest::newRow("button") << Through::Button;
        QTest::newRow("menu") << Through::MenuItem;
    }
    void clearEmptiesSlabResultsOnly()
    {
        QFETCH(Through, through);
        // HRB400 on C20: the 0.2 floor governs and the tooltip becomes "0.2%".
        setFieldText(*w_, Field::Combo2, QStringLiteral("HRB400"));
        calculate();
        QCOMPARE(w_->control<QLineEdit>(Field::Textro)->toolTip(), QStringLiteral("0.2%"));
        // The expected state is built from the real one by blanking just what Clear may touch, so
        // a change to anything else in it fails the comparison.
        QString expected = windowState(*w_);
        // The state holds one "name=text" per line. The multiline option makes ^ and $ match at
        // each line, so each replacement empties one field and leaves its neighbours alone.
        for (const Field field :
            { Field::Text6, Field::Text7, Field::Textas, Field::Textjspjl, Field::Textro })
            expected.replace(QRegularExpression(QStringLiteral("^%1=.*$").arg(nameOf(field)),
                                 QRegularExpression::MultilineOption),
                nameOf(field) + u'=');
        // The sheet runs over many lines, so the pattern above cannot blank it. Cutting at "jss="
        // works only while the sheet is the last entry of the state.
        expected = expected.left(expected.indexOf(QStringLiteral("jss="))) + QStringLiteral("jss=");
        runCommand(*w_, Command::Clear, through);
        QCOMPARE(windowState(*w_), expected);
        // The beam's moment and steel area are not cleared; they stay until the next calculation.
        QCOMPARE(fieldText(*w_, Field::Text3), QStringLiteral("11.5"));
        QCOMPARE(fieldText(*w_, Field::Text5), QStringLiteral("395.8096"));
        QCOMPARE(messages_.boxes, QList<ShownBox>());
    }

    // Clear lets the next Calculate run, on the inputs as they now stand.
    void clearThenCalculateAgain()
    {
        calculate();
        // Without this the second calculation would stop at the guard with a warning.
        clear();
        setFieldText(*w_, Field::Combo2, QStringLiteral("HRB335"));
        calculate();
        QCOMPARE(messages_.boxes, QList<ShownBox>());
        QCOMPARE(fieldText(*w_, Field::Text6), QStringLiteral("12.225"));
        // The beam keeps HPB235 whatever the slab's steel.
        QCOMPARE(fieldText(*w_, Field::Text5), QStringLiteral("395.8096"));
        // Shows that the new slab steel was read and not the grade of the first run.
        QVERIFY(w_->sheetText().contains(QStringLiteral("fy=300Mpa")));
        // One beam heading means the sheet was written afresh and not appended to the earlier one.
        QCOMPARE(w_->sheetText().count(QStringLiteral("二、雨篷梁计算")), 1);
    }

    void clearWhenEmptyChangesNothing()
    {
        calculate();
        clear();
        // The beam results are still on show at this point, so the second Clear must leave them
        // alone too.
        const QString before = windowState(*w_);
        clear();
        QCOMPARE(windowState(*w_), before);
    }

    // Each box comes when its section is found over-reinforced: the slab's after the moment and
    // shear are shown and before the sheet is written, the beam's after the beam moment is shown
    // and before the beam section is appended. The design carries on with no steel area.
    void overReinforcedSectionsShowTheirBoxes_data()
    {
        QTest::addColumn<Edits>("edits");
        // One entry for each expected box, in order of appearance, so the list also fixes how many
        // boxes come.
        QTest::addColumn<QStringList>("whileOpen");
        QTest::addColumn<QString>("slabArea");
        QTest::addColumn<QString>("slabRatio");
        QTest::addColumn<QString>("beamArea");
        // The first box finds only the slab moment. By the second, the slab area reads 0, the slab
        // section is in the sheet and the beam moment stands at 56.68, so the first box did not
        // end the command.
        QTest::newRow("slab and beam")
            << Edits { { Field::Texthengz, "50" } }
            << QStringList { "Text6=79.995 Textas= Text3= Text5= sheet=empty",
                   "Text6=79.995 Textas=0 Text3=56.68 Text5= sheet=slab section" }
            << "0"
            << "00"
            << "0";
        // The beam area equals that of the defaults: a slab without a steel area does not disturb
        // the beam design.
        QTest::newRow("thin slab only")
            << Edits { { Field::Texthd, "60" } }
            << QStringList { "Text6=12.225 Textas= Text3= Text5= sheet=empty" } << "0"
            << "00"
            << "395.8096";
        // The slab is finished by the time the only box comes, so its area and its section of the
        // sheet are already there.
        QTest::newRow("heavy wall on the beam only")
            << Edits { { Field::Text4, "50" } }
            << QStringList { "Text6=12.225 Textas=533.2565 Text3=38.5 Text5= sheet=slab section" }
            << "533.2565"
            << "0.43"
            << "0";
    }
    void overReinforcedSectionsShowTheirBoxes()
    {
        QFETCH(Edits, edits);
        QFETCH(QStringList, whileOpen);
        QFETCH(QString, slabArea);
        QFETCH(QString, slabRatio);
        QFETCH(QString, beamArea);
        edit(edits);
        // Runs while each box is open, and its result is stored with that box. This is how the
        // test sees the window in the middle of a command.
        messages_.snapshot = [this] {
            const QString sheet = w_->sheetText();
            // "二、" heads the beam section, so finding it means the sheet is complete. No row
            // expects "full": a box that came only after the beam section would fail here.
            const QString sheetState = sheet.isEmpty()   ? QStringLiteral("empty")
                : sheet.contains(QStringLiteral("二、")) ? QStringLiteral("full")
                                                         : QStringLiteral("slab section");
            return fieldTexts(*w_, { Field::Text6, Field::Textas, Field::Text3, Field::Text5 })
                + QStringLiteral(" sheet=") + sheetState;
        };
        calculate();
        QList<ShownBox> expected;
        for (const QString &state : whileOpen)
            expected.append({ kOverText, kOverTitle, commands::MessageButtons::Ok, state });
        QCOMPARE(messages_.boxes, expected);
        QCOMPARE(fieldText(*w_, Field::Textas), slabArea);
        QCOMPARE(fieldText(*w_, Field::Textjspjl), slabRatio);
        QCOMPARE(fieldText(*w_, Field::Text5), beamArea);
        const QString sheet = w_->sheetText();
        // The line breaks on both sides make this match the whole line, so an area of 0 cannot be
        // found inside a longer number.
        QVERIFY(sheet.contains(QStringLiteral("\r\nas=") + slabArea + QStringLiteral("mm2\r\n")));
        QVERIFY(
            sheet.endsWith(QStringLiteral("\r\n配筋面积As=") + beamArea + QStringLiteral("mm2")));
        // The sheet has the same number of line breaks in all three rows, whichever section
        // failed.
        QCOMPARE(sheet.count(QStringLiteral("\r\n")), 38);
    }

    // A failure shows one message naming the field or the cause and abandons the command; what
    // was written before it stays. Afterwards Clear and a corrected Calculate work as usual.
    void failureReportsAndStaysUsable_data()
    {
        QTest::addColumn<Edits>("edits");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("message"); // the whole text, or a part naming the cause
        QTest::addColumn<QString>("written"); // Text6, Textas, Text3, Text5 afterwards
        QTest::addColumn<QString>("sheet"); // empty, slab section
        // The two titles separate the causes: a field whose text cannot be read, and a design that
        // cannot be carried out with readable inputs.
        const QString input = QStringLiteral("输入错误");
        const QString design = QStringLiteral("计算错误");
        QTest::newRow("dead load not a number")
            << Edits { { Field::Texthengz, "abc" } } << input
            << "“雨篷恒荷载(kn/m2)”中的内容不是有效的数字，请重新输入。"
            << "Text6= Textas= Text3= Text5="
            << "empty";
        QTest::newRow("live load empty")
            << Edits { { Field::Texthuoz, "" } } << input
            << "“雨篷活荷载(kn/m2)”中的内容不是有效的数字，请重新输入。"
            << "Text6= Textas= Text3= Text5="
            << "empty";
        // The largest 32-bit float is about 3.4e38, so 1e39 is a number but does not fit. It gets
        // its own wording, unlike text that is no number.
        QTest::newRow("tip load out of range") << Edits { { Field::Textjz, "1e39" } } << input
                                               << "“集中荷载(kn)”的数值超出范围，请重新输入。"
                                               << "Text6= Textas= Text3= Text5="
                                               << "empty";
        // The second character is the letter O, not a zero.
        QTest::newRow("cover not a number") << Edits { { Field::Textbhc, "2O" } } << input
                                            << "“保护层厚(mm)”中的内容不是有效的数字，请重新输入。"
                                            << "Text6= Textas= Text3= Text5="
                                            << "empty";
        // 3e38 still fits a 32-bit float and passes the input check; the moment worked out from it
        // does not fit.
        QTest::newRow("dead load overflows the moment")
            << Edits { { Field::Texthengz, "3e38" } } << design << "超出数值范围"
            << "Text6= Textas= Text3= Text5="
            << "empty";
        // The moment needs no grade, so Text6 is already written when the lookup fails.
        QTest::newRow("concrete grade without a row")
            << Edits { { Field::Combo1, "C40" } } << design << "“C40”"
            << "Text6=12.225 Textas= Text3= Text5="
            << "empty";
        // Grades are matched with regard to case, so the lower-case name finds no row.
        QTest::newRow("steel grade in lower case")
            << Edits { { Field::Combo2, "hpb235" } } << design << "“hpb235”"
            << "Text6=12.225 Textas= Text3= Text5="
            << "empty";
        // A slab of 30 mm leaves no effective depth, so it is refused as a design error after the
        // moment is shown.
        QTest::newRow("slab no deeper than its cover")
            << Edits { { Field::Texthd, "30" } } << design << "雨篷板"
            << "Text6=12.225 Textas= Text3= Text5="
            << "empty";
        // From here on the slab is complete, so its results and its section of the sheet stay
        // although the beam cannot be calculated.
        QTest::newRow("beam width not a number")
            << Edits { { Field::Combo3, "2OO" } } << input
            << "“雨篷梁宽b(mm)”中的内容不是有效的数字，请重新输入。"
            << "Text6=12.225 Textas=533.2565 Text3= Text5="
            << "slab section";
        QTest::newRow("beam height not a number")
            << Edits { { Field::Combo4, "" } } << input
            << "“雨篷梁高h(mm)”中的内容不是有效的数字，请重新输入。"
            << "Text6=12.225 Textas=533.2565 Text3= Text5="
            << "slab section";
        QTest::newRow("beam span not a number")
            << Edits { { Field::Text2, "two" } } << input
            << "“雨篷梁跨度(m)”中的内容不是有效的数字，请重新输入。"
            << "Text6=12.225 Textas=533.2565 Text3= Text5="
            << "slab section";
        QTest::newRow("load from above not a number")
            << Edits { { Field::Text4, "." } } << input
            << "“梁上荷载(kn/m)”中的内容不是有效的数字，请重新输入。"
            << "Text6=12.225 Textas=533.2565 Text3= Text5="
            << "slab section";
        // The span itself fits a 32-bit float, but its square, 1e40, does not.
        QTest::newRow("beam moment overflows")
            << Edits { { Field::Text2, "1e20" } } << design << "超出数值范围"
            << "Text6=12.225 Textas=533.2565 Text3= Text5="
            << "slab section";
        // The beam cover is read only after the beam moment is written, which is why Text3 is
        // filled here and empty in the rows above.
        QTest::newRow("beam cover not a number")
            << Edits { { Field::Text8, "25mm" } } << input
            << "“保护层厚度(mm)”中的内容不是有效的数字，请重新输入。"
            << "Text6=12.225 Textas=533.2565 Text3=11.5 Text5="
            << "slab section";
        // Width and height count in the moment, so Text3 falls from 11.5 to 10.9 here and to 11.02
        // in the next row. The section is refused only after that.
        QTest::newRow("beam width zero") << Edits { { Field::Combo3, "0" } } << design << "雨篷梁"
                                         << "Text6=12.225 Textas=533.2565 Text3=10.9 Text5="
                                         << "slab section";
        QTest::newRow("beam no deeper than its cover")
            << Edits { { Field::Combo4, "40" } } << design << "雨篷梁"
            << "Text6=12.225 Textas=533.2565 Text3=11.02 Text5="
            << "slab section";
    }
    void failureReportsAndStaysUsable()
    {
        QFETCH(Edits, edits);
        QFETCH(QString, title);
        QFETCH(QString, message);
        QFETCH(QString, written);
        QFETCH(QString, sheet);
        Edits defaults;
        // Reads the initial texts before they are overwritten, so they can be put back after the
        // failure.
        for (const auto &[name, text] : edits)
            defaults.append({ name, fieldText(*w_, name) });
        edit(edits);
        calculate();

        QCOMPARE(messages_.boxes.size(), 1);
        QCOMPARE(messages_.boxes[0].title, title);
        // Input rows give the whole message and most design rows only the part that names the
        // cause, so containment suits both.
        QVERIFY2(messages_.boxes[0].text.contains(message), qPrintable(messages_.boxes[0].text));
        QCOMPARE(messages_.boxes[0].buttons, commands::MessageButtons::Ok);
        QCOMPARE(
            fieldTexts(*w_, { Field::Text6, Field::Textas, Field::Text3, Field::Text5 }), written);
        QCOMPARE(w_->sheetText(), sheet == u"empty" ? QString() : defaultSlabSection());
        const QString state = windowState(*w_);
        // An overflow must end in a message; no field may be left showing an infinite or undefined
        // number.
        QVERIFY2(!state.contains(QStringLiteral("inf"), Qt::CaseInsensitive)
                && !state.contains(QStringLiteral("nan"), Qt::CaseInsensitive),
            qPrintable(state));

        // Put the defaults back, clear and calculate again.
        edit(defaults);
        // Failures in the beam leave slab results on show, and the guard would stop the next
        // calculation without this.
        clear();
        // Drops the recorded failure, so the comparison below sees only boxes of the corrected
        // run.
        messages_.boxes.clear();
        calculate();
        QCOMPARE(messages_.boxes, QList<ShownBox>());
        QCOMPARE(fieldText(*w_, Field::Text6), QStringLiteral("12.225"));
        QCOMPARE(fieldText(*w_, Field::Text5), QStringLiteral("395.8096"));
        QCOMPARE(w_->sheetText(), defaultSheet());
    }

    // Tab into the sheet, select all and copy: the clipboard receives the sheet with its CRLF.
    void sheetCopiesWithItsLineBreaks()
    {
        calculate();
        auto *sheet = w_->control<QPlainTextEdit>(Field::jss);
        // Text1_12 comes just before the sheet in the tab order, so a single Tab leads into it.
        controlNamed<QLineEdit>(*w_, "Text1_12")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusedControl(), QStringLiteral("jss"));
        // Emptied first, so text left from an earlier copy cannot pass for the sheet.
        QApplication::clipboard()->clear();
        QTest::keyClick(sheet, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(sheet, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), defaultSheet());
        // Typing changes nothing.
        QTest::keyClicks(sheet, QStringLiteral("x"));
        QTest::keyClick(sheet, Qt::Key_Delete);
        // Everything is still selected from the copy, so a key that got through would have
        // replaced or deleted the whole sheet.
        QCOMPARE(w_->sheetText(), defaultSheet());
        // The widget's document ends its lines with a bare line feed, so the expected text is
        // converted before comparing.
        QCOMPARE(sheet->toPlainText(),
            QString(defaultSheet()).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    }
};

QTEST_MAIN(Form1CommandsTest)
#include "form1_commands_test.moc"
