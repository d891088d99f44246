/*
 * Turns the live window into a map of texts and judges that map without the window. textsOf takes
 * the snapshot; brokenRules, slabInputsRead and momentWritten work on such a map, the last two by
 * running Calculate on a MemoryWindow. Map keys are object names, so testing::nameOf has to give
 * the same name for a Field. A key absent from the map reads as an empty text.
 */
#include "window_model.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QWidget>

#include <algorithm>

#include "commands/calculate.h"
#include "commands/memory_window.h"
#include "commands/thickness_from_length.h"
#include "tests/ui/helpers/window_fields.h"
#include "ui/main_window/form1.h"
#include "ui/qt_text.h"

namespace quarn::random_user {
namespace {

// Names are compared whole and with case, so each accepted spelling has its own entry.
constexpr std::string_view kConcreteNames[]
    = { "c20", "C20", "c25", "C25", "c30", "C30", "c35", "C35", "c40", "C40" };
constexpr std::string_view kSteelNames[]
    = { "HPB235", "hpb235", "HRB335", "hrb335", "HRB400", "hrb400" };
constexpr GradeList kGradeLists[] = {
    { Field::Combo1, kConcreteNames, "C20" },
    { Field::Combo2, kSteelNames, "HPB235" },
};

// Lines are counted as the parts between CRLFs: 27 lines hold 26 breaks, and a CRLF after the last
// line would make 28.
constexpr int kSlabSectionLines = 27;
constexpr int kSheetLines = 39;

// Calculate as the window's own command does it, in the window held in memory, on the slab
// inputs as the texts show them and with no results shown.
commands::MemoryWindow calculatedInMemory(const Texts &texts)
{
    // A new window for each call, so written() and events() tell of this one calculation.
    commands::MemoryWindow window;
    for (const Field field : kSlabInputs)
        window.enter(field, texts.value(testing::nameOf(field)).toStdString());
    commands::Calculate(window);
    return window;
}

bool hasInfOrNan(const QString &text)
{
    return text.contains(QStringLiteral("inf"), Qt::CaseInsensitive)
        || text.contains(QStringLiteral("nan"), Qt::CaseInsensitive);
}

} // namespace

Texts textsOf(const Form1 &w)
{
    Texts texts;
    // The search goes through all levels, frames included. A list's edit field is left out because
    // the list itself is stored below, and unnamed boxes would overwrite one another under the
    // empty key.
    for (const QLineEdit *box : w.centralWidget()->findChildren<QLineEdit *>()) {
        if (!box->objectName().isEmpty() && !qobject_cast<const QComboBox *>(box->parentWidget()))
            texts.insert(box->objectName(), box->text());
    }
    // For an editable list this is the text in its edit field, even when it matches no entry.
    for (const QComboBox *list : w.centralWidget()->findChildren<QComboBox *>())
        texts.insert(list->objectName(), list->currentText());
    texts.insert(QStringLiteral("jss"), w.sheetText());
    texts.insert(
        QString::fromLatin1(kRatioNote), testing::controlNamed<QLineEdit>(w, "Textro")->toolTip());
    return texts;
}

Texts entriesOf(const Form1 &w)
{
    Texts entries;
    for (const QComboBox *list : w.centralWidget()->findChildren<QComboBox *>()) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        entries.insert(list->objectName(), items.join(u'\n'));
    }
    return entries;
}

QString controlNameOf(const Form1 &w, const QWidget *widget)
{
    // The controls lie on the client area or on a frame there; what lies inside a control (a
    // list's edit field, the sheet's scroll bar) belongs to it.
    const QWidget *client = w.centralWidget();
    // Looks only one frame deep. From the edit field of a list in a frame, the first parent is the
    // list, which fails the test; one step up, the list passes and gives the name.
    const auto isControl = [client](const QWidget *c) {
        const QWidget *parent = c->parentWidget();
        return parent == client
            || (qobject_cast<const QGroupBox *>(parent) && parent->parentWidget() == client);
    };
    for (; widget && widget != client; widget = widget->parentWidget()) {
        if (isControl(widget))
            return widget->objectName();
    }
    // Reached for a null widget, for the client area itself and for a widget whose parents run out
    // before a control is met.
    return {};
}

const FilteredField *filterOf(const QString &field)
{
    const auto *found = std::ranges::find_if(
        kFilteredFields, [&](const FilteredField &f) { return testing::nameOf(f.field) == field; });
    return found == std::end(kFilteredFields) ? nullptr : found;
}

const GradeList *gradeListOf(const QString &field)
{
    const auto *found = std::ranges::find_if(
        kGradeLists, [&](const GradeList &l) { return testing::nameOf(l.list) == field; });
    return found == std::end(kGradeLists) ? nullptr : found;
}

bool accepts(const GradeList &list, const QString &text)
{
    return std::ranges::any_of(
        list.accepted, [&](std::string_view name) { return FromUtf8(name) == text; });
}

std::optional<QString> thicknessAfterLength(const QString &lengthText)
{
    commands::MemoryWindow window;
    window.enter(controls::Field::Textlen, lengthText.toStdString());
    commands::ThicknessFromLength(window);
    // Asked before the text is read, so that a field left alone is not mistaken for one written
    // empty.
    if (!window.written(controls::Field::Texthd))
        return std::nullopt;
    return QString::fromStdString(window.shown(controls::Field::Texthd));
}

bool slabInputsRead(const Texts &texts)
{
    // Past the six inputs, the command looks at the moment field for results still shown.
    const commands::MemoryWindow window = calculatedInMemory(texts);
    return std::ranges::any_of(window.events(), [](const commands::MemoryWindow::Event &e) {
        return e.kind == commands::MemoryWindow::Event::Kind::Read
            && e.field == controls::Field::Text6;
    });
}

bool momentWritten(const Texts &texts)
{
    return calculatedInMemory(texts).written(controls::Field::Text6);
}

// Goes through all the rules rather than stopping at the first broken one.
QStringList brokenRules(const Texts &texts)
{
    QStringList broken;
    const QString sheet = texts.value(QStringLiteral("jss"));
    if (!sheet.isEmpty()) {
        const QStringList lines = sheet.split(QStringLiteral("\r\n"));
        // Splitting took out the CRLF pairs, so a CR or LF still in a part stood alone:
        // "a\r\nb\nc" leaves "b\nc".
        const bool looseBreak = std::ranges::any_of(lines,
            [](const QString &line) { return line.contains(u'\r') || line.contains(u'\n'); });
        if (looseBreak)
            broken << QStringLiteral("the sheet has a line break that is not CRLF");
        if (lines.size() != kSlabSectionLines && lines.size() != kSheetLines)
            broken << QStringLiteral("the sheet has %1 lines").arg(lines.size());
    }
    const bool moment = !texts.value(QStringLiteral("Text6")).isEmpty();
    // True when exactly one of the two is filled; both empty or both filled passes.
    if (moment != !texts.value(QStringLiteral("Text7")).isEmpty())
        broken << QStringLiteral("the moment and the shear are not shown together");
    // Holds one way only: a moment with an empty sheet is accepted.
    if (!moment && !sheet.isEmpty())
        broken << QStringLiteral("the sheet is shown without a moment");
    if (!moment && !texts.value(QStringLiteral("Textas")).isEmpty())
        broken << QStringLiteral("a steel area is shown without a moment");
    for (const Field field : kWrittenFields) {
        const QString name = testing::nameOf(field);
        // The sheet is among these fields, so forLog keeps its many lines to a short, single-line
        // message.
        if (hasInfOrNan(texts.value(name)))
            broken << QStringLiteral("%1 shows \"%2\"").arg(name, forLog(texts.value(name)));
    }
    const QString note = texts.value(QString::fromLatin1(kRatioNote));
    if (note != u"45ft/fy" && note != u"0.2%")
        broken << QStringLiteral("the tooltip of Textro reads \"%1\"").arg(note);
    return broken;
}

QString forLog(const QString &text)
{
    // Each control character becomes two hex digits, so a line feed shows as \x0a.
    const auto escaped = [](QStringView part) {
        QString out;
        for (QChar c : part)
            out += c.unicode() < 0x20 || c.unicode() == 0x7f
                ? QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'))
                : QString(c);
        return out;
    };
    // The length is measured before escaping, and the cut is made first too, so no escape is
    // split. A text of 81 characters keeps its first 40 and last 20.
    if (text.size() <= 80)
        return escaped(text);
    return escaped(QStringView(text).left(40))
        + QStringLiteral("…(%1 characters)…").arg(text.size())
        + escaped(QStringView(text).right(20));
}

} // namespace quarn::random_user
