// Every text of both windows as a person reads it: whole in its box, in the Simplified-Chinese
// forms, the same after the focus has passed by, and named for a screen reader as the eye reads it.
// Run with only the fonts of a fresh machine and the packaged CJK font, in an English and a Chinese
// locale and at several scales (see CMakeLists.txt).
#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QGlyphRun>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRawFont>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTest>
#include <QTextLayout>

#include "tests/ui/helpers/user_input.h"
#include "tests/ui/helpers/window_fields.h"
#include "ui/about_window/frmabout.h"

using namespace quarn::testing;
using quarn::about_window::frmAbout;

namespace {

using Edits = QList<QPair<QString, QString>>;

// The room a line edit gives its text, worked out as the box does when it paints: the style's
// contents rectangle, less the text margins, less the two pixels kept free at each end.
int textRoom(const QLineEdit &box)
{
    QStyleOptionFrame frame;
    frame.initFrom(&box);
    frame.rect = box.rect();
    frame.lineWidth
        = box.hasFrame() ? box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &frame, &box) : 0;
    frame.state |= QStyle::State_Sunken;
    const QRect contents = box.style()
                               ->subElementRect(QStyle::SE_LineEditContents, &frame, &box)
                               .marginsRemoved(box.textMargins());
    return contents.width() - 4;
}

// The name a box is known by in a message: its own, or for a list's edit field the list's.
QString nameOf(const QWidget &widget)
{
    return widget.objectName().isEmpty() ? widget.parentWidget()->objectName()
                                         : widget.objectName();
}

// What a screen reader is told a control is called: the name its accessibility interface gives,
// which for a list need not be the widget's accessible name.
QString spokenName(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The families of the faces that draw text in font.
QSet<QString> facesDrawing(const QString &text, const QFont &font)
{
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QSet<QString> faces;
    for (const QGlyphRun &run : layout.glyphRuns())
        faces.insert(run.rawFont().familyName());
    return faces;
}

// What a widget shows, pixel for pixel.
QImage shown(QWidget *widget)
{
    return widget->grab().toImage();
}

// The controls a person reads in a window: its text boxes, lists, labels and the sheet.
QList<QWidget *> readableControls(QWidget *window)
{
    QList<QWidget *> controls;
    for (QWidget *widget : window->findChildren<QWidget *>())
        if (!widget->objectName().isEmpty()
            && (qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget)
                || qobject_cast<QLabel *>(widget) || qobject_cast<QPlainTextEdit *>(widget)
                || qobject_cast<QGroupBox *>(widget) || qobject_cast<QAbstractButton *>(widget)))
            controls << widget;
    return controls;
}

} // namespace

class LegibilityTest : public QObject
{
    Q_OBJECT

private slots:
    void init() { w_ = std::make_unique<MainWindow>(); }
    void cleanup()
    {
        for (QWidget *window : QApplication::topLevelWidgets())
            if (qobject_cast<frmAbout *>(window))
                delete window;
        w_.reset();
    }

    void everyTextFitsItsBox_data();
    void everyTextFitsItsBox();
    void everyListEntryFitsItsList();
    void chineseInSimplifiedForms();
    void boxesShowTheSameAfterTheFocusPassed_data();
    void boxesShowTheSameAfterTheFocusPassed();
    void caretWhenTheFocusComesBack_data();
    void caretWhenTheFocusComesBack();
    void oneFaceUnderCaptionsFramesAndSheet_data();
    void oneFaceUnderCaptionsFramesAndSheet();
    void frameCaptionsSitInTheTopEdge_data();
    void frameCaptionsSitInTheTopEdge();
    void aboutLabelsInTheWindowsFontAndWhole();
    void fieldsAreNamedByTheCaptionBesideThem();
    void listsOfABarSetAndTheSheetAreNamed_data();
    void listsOfABarSetAndTheSheetAreNamed();

private:
    void calculate()
    {
        QTest::mouseClick(w_->control<QAbstractButton>("Command1"), Qt::LeftButton);
    }
    std::unique_ptr<MainWindow> w_;
};

void LegibilityTest::everyTextFitsItsBox_data()
{
    QTest::addColumn<Edits>("edits");
    QTest::addColumn<Edits>("picks");
    QTest::newRow("defaults") << Edits {} << Edits {};
    QTest::newRow("C30 and HRB335, beam 250 x 500 over 4.2 m") << Edits {
        { "Combo1", "C30" }, { "Combo2", "HRB335" }, { "Combo3", "250" }, { "Combo4", "500" },
        { "Text2", "4.2" }, { "Text4", "12.5" }
    } << Edits { { "Combo7", "10" }, { "Combo6", "150" }, { "Combo8", "04" }, { "Combo5", "18" } };
    QTest::newRow("long heavy canopy, beam 370 x 550 over 5.4 m") << Edits {
        { "Texthengz", "6.5" }, { "Texthuoz", "4" }, { "Textlen", "2.1" }, { "Texthd", "180" },
        { "Textjz", "1.2" }, { "Combo1", "C25" }, { "Combo2", "HRB400" }, { "Combo3", "370" },
        { "Combo4", "550" }, { "Text2", "5.4" }, { "Text4", "18" }, { "Text8", "30" }
    } << Edits { { "Combo7", "12" }, { "Combo6", "100" }, { "Combo8", "06" }, { "Combo5", "25" } };
    QTest::newRow("short light canopy on C35, beam 200 x 300 over 1.8 m") << Edits {
        { "Texthengz", "4" }, { "Texthuoz", "2" }, { "Textlen", "0.9" }, { "Texthd", "100" },
        { "Combo1", "C35" }, { "Combo4", "300" }, { "Text2", "1.8" }, { "Text4", "3" }
    } << Edits { { "Combo7", "08" }, { "Combo6", "200" }, { "Combo8", "03" }, { "Combo5", "14" } };
}

void LegibilityTest::everyTextFitsItsBox()
{
    QFETCH(Edits, edits);
    QFETCH(Edits, picks);
    for (const auto &[name, text] : edits)
        setFieldText(*w_->form, qPrintable(name), text);
    calculate();
    QCOMPARE(w_->messages.boxes.size(), 0);
    for (const auto &[name, entry] : picks)
        pick(w_->list(qPrintable(name)), entry, PickWay::ArrowsInClosedList);
    QCOMPARE(w_->messages.boxes.size(), 0);

    QStringList cut;
    for (const QLineEdit *box : w_->form->centralWidget()->findChildren<QLineEdit *>()) {
        const int needed = box->fontMetrics().horizontalAdvance(box->text());
        if (needed > textRoom(*box))
            cut << QStringLiteral("%1 \"%2\" needs %3 px of %4")
                       .arg(nameOf(*box), box->text())
                       .arg(needed)
                       .arg(textRoom(*box));
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; ")));
}

void LegibilityTest::everyListEntryFitsItsList()
{
    // A picked entry enters the edit field exactly as it reads.
    QStringList cut;
    for (const QComboBox *list : w_->form->centralWidget()->findChildren<QComboBox *>()) {
        for (int row = 0; row < list->count(); ++row) {
            const int needed
                = list->lineEdit()->fontMetrics().horizontalAdvance(list->itemText(row));
            if (needed > textRoom(*list->lineEdit()))
                cut << list->objectName() + u' ' + list->itemText(row);
        }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u"; ")));
}

void LegibilityTest::chineseInSimplifiedForms()
{
    // 雨 and 篷 differ between the Simplified-Chinese and the Japanese forms of the CJK faces.
    calculate();
    frmAbout *about = frmAbout::open(w_->form.get());
    QStringList wrong;
    for (QWidget *window :
        { static_cast<QWidget *>(w_->form.get()), static_cast<QWidget *>(about) })
        for (QWidget *control : readableControls(window)) {
            const QSet<QString> faces = facesDrawing(QStringLiteral("雨篷"), control->font());
            if (faces != QSet<QString> { QStringLiteral("Noto Sans CJK SC") })
                wrong << nameOf(*control) + QStringLiteral(": ")
                        + QStringList(faces.values()).join(u',');
        }
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; ")));
}

void LegibilityTest::boxesShowTheSameAfterTheFocusPassed_data()
{
    QTest::addColumn<bool>("calculated");
    QTest::addColumn<Edits>("edits");
    QTest::newRow("results of the defaults") << true << Edits {};
    // Typed by the user, then left: each box shows its text from the beginning before and after.
    QTest::newRow("texts wider than their boxes")
        << false
        << Edits { { "Text1_17", "跨中弯矩M(kn m) 跨中弯矩" }, { "Text2", "2.000000000000000001" },
               { "Combo3", "200.00000000000000001" }, { "Text8", "25.0000000000000000001" } };
}

void LegibilityTest::boxesShowTheSameAfterTheFocusPassed()
{
    QFETCH(bool, calculated);
    QFETCH(Edits, edits);
    for (const auto &[name, text] : edits) {
        QWidget *control = w_->control(qPrintable(name));
        auto *list = qobject_cast<QComboBox *>(control);
        clickAsUser(list ? list->lineEdit() : control);
        send(key(Qt::Key_End) + key(Qt::Key_Home, {}, Qt::ShiftModifier)
            + key(Qt::Key_Delete, QStringLiteral("\x7f")) + committed(text));
        QCOMPARE(fieldText(*w_->form, qPrintable(name)), text);
    }
    if (calculated)
        calculate();
    clickAsUser(w_->box("Texthengz"));
    QCOMPARE(focusedControl(), QStringLiteral("Texthengz"));

    const QList<QWidget *> controls = readableControls(w_->form.get());
    QList<QImage> before;
    for (QWidget *control : controls)
        before << shown(control);
    // Once round the whole tab order, back to the box it started in.
    for (int i = 0; i < 56; ++i)
        send(kTab);
    QCOMPARE(focusedControl(), QStringLiteral("Texthengz"));
    QCOMPARE(w_->messages.boxes.size(), 0);

    QStringList changed;
    for (qsizetype i = 0; i < controls.size(); ++i)
        if (controls[i]->objectName() != u"Texthengz" && shown(controls[i]) != before[i])
            changed << controls[i]->objectName();
    QVERIFY2(changed.isEmpty(), qPrintable(changed.join(u", ")));

    // And what they show is the beginning of their texts.
    for (const auto &[name, text] : edits) {
        QWidget *control = w_->control(qPrintable(name));
        const QImage left = shown(control);
        auto *list = qobject_cast<QComboBox *>(control);
        (list ? list->lineEdit() : qobject_cast<QLineEdit *>(control))->setCursorPosition(0);
        QVERIFY2(shown(control) == left, qPrintable(name));
    }
}

void LegibilityTest::caretWhenTheFocusComesBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("handedBack"); // by the program, or else by the user's Shift+Tab
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("selected");
    // The caret goes back where the user left it; Shift+Tab selects the whole text, as Qt does.
    QTest::newRow("dead load handed back") << "Texthengz" << true << 1 << "";
    QTest::newRow("dead load by Shift+Tab") << "Texthengz" << false << 4 << "12.5";
    QTest::newRow("beam width list handed back") << "Combo3" << true << 1 << "";
    QTest::newRow("beam width list by Shift+Tab") << "Combo3" << false << 4 << "12.5";
}

void LegibilityTest::caretWhenTheFocusComesBack()
{
    QFETCH(QString, name);
    QFETCH(bool, handedBack);
    QFETCH(int, caret);
    QFETCH(QString, selected);
    QWidget *control = w_->control(qPrintable(name));
    auto *list = qobject_cast<QComboBox *>(control);
    QLineEdit *box = list ? list->lineEdit() : qobject_cast<QLineEdit *>(control);
    clickAsUser(box);
    send(key(Qt::Key_End) + key(Qt::Key_Home, {}, Qt::ShiftModifier)
        + key(Qt::Key_Delete, QStringLiteral("\x7f")) + committed(QStringLiteral("12.5"))
        + key(Qt::Key_Home) + key(Qt::Key_Right));
    send(kTab);
    QVERIFY(!control->hasFocus());
    QCOMPARE(box->cursorPosition(), 0);

    if (handedBack)
        control->setFocus(Qt::OtherFocusReason);
    else
        send(kShiftTab);
    QVERIFY(control->hasFocus());
    QTRY_COMPARE(box->cursorPosition(), caret);
    QCOMPARE(box->selectedText(), selected);
}

void LegibilityTest::oneFaceUnderCaptionsFramesAndSheet_data()
{
    // Points of the client area, in pixels, where nothing but the face shows.
    QTest::addColumn<QPoint>("at");
    QTest::newRow("window, left of the first caption") << QPoint(10, 40);
    QTest::newRow("flat caption, right of its text") << QPoint(130, 40);
    QTest::newRow("beam frame, between two rows") << QPoint(100, 209);
    QTest::newRow("flat caption in the beam frame") << QPoint(130, 190);
    QTest::newRow("sheet frame, left of the sheet") << QPoint(435, 300);
    QTest::newRow("calculation sheet, below its text") << QPoint(600, 420);
}

void LegibilityTest::oneFaceUnderCaptionsFramesAndSheet()
{
    QFETCH(QPoint, at);
    QWidget *client = w_->form->centralWidget();
    const QColor face = client->palette().color(QPalette::Button);
    const QImage drawn = client->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    QCOMPARE(drawn.pixelColor((QPointF(at) * ratio).toPoint()), face);
}

void LegibilityTest::frameCaptionsSitInTheTopEdge_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("beam frame") << "Frame2";
    QTest::newRow("sheet frame") << "Frame1";
}

void LegibilityTest::frameCaptionsSitInTheTopEdge()
{
    QFETCH(QString, name);
    auto *frame = w_->control<QGroupBox>(qPrintable(name));
    QVERIFY(frame);
    const QImage drawn = frame->grab().toImage();
    const qreal ratio = drawn.devicePixelRatio();
    const QColor face = frame->palette().color(QPalette::Button);
    // The top edge: the first row of the frame's left column that is not face.
    const int left = qRound(ratio);
    int edge = -1;
    for (int y = 0; y < drawn.height() && edge < 0; ++y)
        if (drawn.pixelColor(left, y) != face)
            edge = y;
    // The caption: the rows of the strip where it stands that hold its dark strokes.
    const int from = qRound(12 * ratio);
    const int to = from + frame->fontMetrics().horizontalAdvance(frame->title()) / 2;
    int top = drawn.height();
    int bottom = -1;
    for (int y = 0; y < qRound(frame->fontMetrics().height() * ratio); ++y)
        for (int x = from; x < to; ++x)
            if (drawn.pixelColor(x, y).lightness() < 128) {
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    QVERIFY2(top < edge && edge < bottom,
        qPrintable(
            QStringLiteral("edge at %1, caption from %2 to %3").arg(edge).arg(top).arg(bottom)));
}

void LegibilityTest::aboutLabelsInTheWindowsFontAndWhole()
{
    frmAbout *about = frmAbout::open(w_->form.get());
    QVERIFY(QTest::qWaitForWindowExposed(about));
    const QList<QLabel *> labels = about->findChildren<QLabel *>();
    QVERIFY(labels.size() >= 4);
    for (QLabel *label : labels) {
        if (label->text().isEmpty())
            continue; // the icon
        QCOMPARE(label->font(), about->font());
        // Every wrapped line inside the box down to its baseline, no line wider than the box.
        const QRect text = label->fontMetrics().boundingRect(
            label->contentsRect(), int(label->alignment()) | Qt::TextWordWrap, label->text());
        QVERIFY2(text.height() - label->fontMetrics().descent() <= label->height(),
            qPrintable(QStringLiteral("%1 needs %2 px of %3")
                           .arg(label->objectName())
                           .arg(text.height())
                           .arg(label->height())));
        QVERIFY2(text.width() <= label->width(), qPrintable(label->objectName()));
    }
}

void LegibilityTest::fieldsAreNamedByTheCaptionBesideThem()
{
    // Each caption field stands left of the field it names, in the same row; the "@" between the
    // slab bar diameter and spacing separates, it names nothing.
    QWidget *client = w_->form->centralWidget();
    QList<QLineEdit *> captions;
    QList<QWidget *> fields;
    for (QWidget *widget : client->findChildren<QWidget *>()) {
        if (widget->objectName().startsWith(u"Text1_")) {
            if (qobject_cast<const QLineEdit *>(widget)->text() != u"@")
                captions << qobject_cast<QLineEdit *>(widget);
        } else if ((qobject_cast<QLineEdit *>(widget) || qobject_cast<QComboBox *>(widget))
            && !widget->objectName().isEmpty())
            fields << widget;
    }
    QCOMPARE(captions.size(), 25);
    QCOMPARE(fields.size(), 27);
    const auto at = [client](const QWidget *widget) { return widget->mapTo(client, QPoint()); };
    QStringList wrong;
    for (QWidget *field : fields) {
        const QLineEdit *beside = nullptr;
        for (const QLineEdit *caption : captions)
            if (at(caption).y() == at(field).y() && at(caption).x() < at(field).x()
                && (!beside || at(caption).x() > at(beside).x()))
                beside = caption;
        QVERIFY2(beside, qPrintable(field->objectName()));
        // The lists of a bar set share one caption and say which of the two they hold.
        const QString name = spokenName(field);
        const bool named = name == beside->text() || name.startsWith(beside->text() + u' ');
        if (!named)
            wrong << field->objectName() + QStringLiteral(": ") + name;
    }
    // A caption box takes the focus too, and is called what it reads.
    for (QLineEdit *caption : captions)
        if (spokenName(caption) != caption->text())
            wrong << caption->objectName() + QStringLiteral(": ") + spokenName(caption);
    QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(u"; ")));
}

void LegibilityTest::listsOfABarSetAndTheSheetAreNamed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("spoken");
    QTest::newRow("slab bar diameter") << "Combo7"
                                       << "实配钢筋 直径(mm)";
    QTest::newRow("slab bar spacing") << "Combo6"
                                      << "实配钢筋 间距(mm)";
    QTest::newRow("beam bar count") << "Combo8"
                                    << "实配钢筋 根数";
    QTest::newRow("beam bar diameter") << "Combo5"
                                       << "实配钢筋 直径(mm)";
    QTest::newRow("calculation sheet") << "jss"
                                       << "计算书";
    QTest::newRow("dead load") << "Texthengz"
                               << "雨篷恒荷载(kn/m2)";
}

void LegibilityTest::listsOfABarSetAndTheSheetAreNamed()
{
    QFETCH(QString, name);
    QFETCH(QString, spoken);
    QCOMPARE(spokenName(w_->control(qPrintable(name))), spoken);
}

QTEST_MAIN(LegibilityTest)
#include "legibility_test.moc"
