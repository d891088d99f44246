/*
 * Judges one random action by comparing the window after it with the state taken before it and
 * with what the action predicted. check() starts from the old texts as expected, lets each rule in
 * turn rewrite an entry or put a field in free, and ends by demanding that the fields outside free
 * show their expected texts. checkCommand() does the same for one command and carries
 * resultsShown_ from one action to the next. Both return an empty string when nothing is wrong,
 * otherwise a description of the failure that stopped them.
 */
#include <QApplication>

#include <algorithm>

#include "menu_commands.h"
#include "random_user.h"
#include "tests/ui/helpers/window_fields.h"
#include "ui/main_window/form1.h"
#include "ui/qt_text.h"

namespace quarn::random_user {
namespace {

// Compared character for character: the refusal and exit texts end in an ASCII mark, the guard
// text in a full-width one. check() tells grade refusals from a command's own boxes by
// kRefusalText alone, so no other box may use that wording.
const QString kRefusalText = QStringLiteral("请正确输入!");
const QString kGuardText = QStringLiteral("请先清空结果！");
const QString kExitText = QStringLiteral("确认要退出吗?");

// The titles of every box the program shows.
const QStringList kBoxTitles
    = { QStringLiteral("错误"), QStringLiteral("输入错误"), QStringLiteral("计算错误"),
          QStringLiteral("超筋信息"), QStringLiteral("确认"), QStringLiteral("作者") };

// CJK ideographs, CJK punctuation and the full-width forms.
bool isChinese(QChar c)
{
    // One QChar is one UTF-16 unit, so an ideograph beyond U+FFFF arrives as two surrogates and
    // does not count; 中 (U+4E2D) and ！ (U+FF01) do.
    const char16_t u = c.unicode();
    return (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0x3000 && u <= 0x303F)
        || (u >= 0xFF00 && u <= 0xFFEF);
}

bool hasChinese(const QString &text)
{
    return std::ranges::any_of(text, isChinese);
}

QString describe(const Box &box)
{
    return QStringLiteral("\"%1\" titled \"%2\"").arg(forLog(box.text), box.title);
}

bool isSlabBarList(const QString &name)
{
    return name == u"Combo7" || name == u"Combo6";
}

bool isBeamBarList(const QString &name)
{
    return name == u"Combo8" || name == u"Combo5";
}

} // namespace

QString RandomUser::check(const Before &before, const Prediction &p)
{
    if (!alive_)
        return QStringLiteral("the main window is gone");

    // Windows: the main window, or else exactly one About window, is visible.
    int aboutWindows = 0;
    // topLevelWidgets() lists hidden windows too, so this count also finds an About window that
    // was closed but not deleted; the comparison adds 0 or 1.
    for (QWidget *widget : QApplication::topLevelWidgets())
        aboutWindows += widget->objectName() == u"frmAbout";
    QWidget *about = aboutWindow();
    if (aboutWindows > 1)
        return QStringLiteral("%1 About windows exist").arg(aboutWindows);
    if (aboutWindows == 1 && !about)
        return QStringLiteral("a closed About window was left behind");
    if (about && window_->isVisible())
        return QStringLiteral("the main window is visible beside the About window");
    if (!about && !window_->isVisible())
        return QStringLiteral("no window is visible");
    if (p.closesAbout && about)
        return QStringLiteral("the About window stayed open");

    // Every box is a clear Chinese message with one of the program's titles.
    const QList<Box> boxes = messages_.boxes.mid(before.boxes);
    for (const Box &box : boxes) {
        if (!kBoxTitles.contains(box.title) || !hasChinese(box.text) || !hasChinese(box.title))
            return QStringLiteral("the box %1 is not a clear Chinese message").arg(describe(box));
    }

    const Texts now = textsOf(*window_);
    Texts expected = before.texts;
    QSet<QString> free;
    const QString focusNow = focusedControl();
    QList<Command> ran;
    for (const auto &[command, boxesAfter] : commandsRun_)
        ran << command;
    context_ = QStringLiteral("focus in %1, then in %2 (Qt: %3); ran %4; %5 boxes")
                   .arg(before.focus, focusNow,
                       QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                                   : QStringLiteral("none"),
                       namesOf(ran))
                   .arg(boxes.size());
    const qsizetype refusals
        = std::ranges::count_if(boxes, [](const Box &box) { return box.text == kRefusalText; });

    // The field the action typed or pasted into shows only what was typed or pasted.
    if (p.edit && refusals == 0) {
        const QString after = now.value(p.edited);
        if (!p.edit->admits(after, history_.value(p.edited)))
            return QStringLiteral("%1 shows \"%2\"; expected %3")
                .arg(p.edited, forLog(after), p.edit->describe());
        // Undo and word deletion admit several texts, so the one shown becomes the expected one;
        // the length and Calculate rules below then read the new text, not the old.
        expected[p.edited] = after;
    }

    // Leaving a grade list: only with a name it takes; otherwise one refusal, the default name
    // back and the focus kept, and the click that tried to leave does nothing else.
    if (const GradeList *grade = gradeListOf(before.focus)) {
        // Judged by the text from before the action, since that is what stood in the list when the
        // focus tried to leave. With "C45" in Combo1 and an action that leaves, exactly 1 refusal
        // is due; with "c30", or an action that stays, 0.
        const bool accepted = accepts(*grade, before.texts.value(before.focus));
        const bool refused = p.triesToLeave && !accepted;
        if (refusals != (refused ? 1 : 0))
            return QStringLiteral("%1 refusal boxes leaving %2 holding \"%3\"; expected %4")
                .arg(refusals)
                .arg(before.focus, forLog(before.texts.value(before.focus)))
                .arg(refused ? 1 : 0);
        if (focusNow != before.focus && !accepted)
            return QStringLiteral("the focus went from %1 to %2 with \"%3\" standing in it")
                .arg(before.focus, focusNow, forLog(before.texts.value(before.focus)));
        if (refused) {
            expected[before.focus] = FromUtf8(grade->reset);
            if (!commandsRun_.isEmpty())
                return QStringLiteral("a command ran although the grade was refused");
        }
    } else if (refusals != 0) {
        return QStringLiteral("a grade refusal box with the focus in %1").arg(before.focus);
    }

    // Leaving the length: the thickness follows it.
    if (before.focus == u"Textlen" && focusNow != u"Textlen") {
        // Reads expected, not before.texts, so a length changed by this very action counts. A
        // length of 2 gives a thickness of 200; when no value comes back, Texthd keeps its
        // expected text.
        if (const auto t = thicknessAfterLength(expected.value(QStringLiteral("Textlen"))))
            expected[QStringLiteral("Texthd")] = *t;
    }

    // Picks: a step key or the open list chose an entry.
    for (const QString &list : std::as_const(listsActivated_)) {
        if (!p.mayPick || list != p.pickedList)
            continue; // Enter, or leaving a list that holds an entry's text, picks nothing
        if (p.pickedEntry)
            expected[list] = *p.pickedEntry;
        // A pick in a bar list also lets other fields change, and those go into free because their
        // new values are not worked out here; a pick in another list frees nothing.
        const auto writes = isSlabBarList(list) ? std::span(kSlabPickWrites)
            : isBeamBarList(list)               ? std::span(kBeamPickWrites)
                                                : std::span<const Field>();
        for (const Field field : writes)
            free.insert(testing::nameOf(field));
        ++tally_[QStringLiteral("pick in %1").arg(list)];
    }
    if (p.pickedEntry && !listsActivated_.contains(p.pickedList))
        return QStringLiteral("choosing \"%1\" in %2 was not reported as a choice")
            .arg(*p.pickedEntry, p.pickedList);

    // Commands: those the action names, one after the other, each with its own boxes.
    if (p.commands && refusals == 0 && ran != *p.commands)
        return QStringLiteral("ran %1, expected %2").arg(namesOf(ran), namesOf(*p.commands));
    for (const Command command : ran)
        ++tally_[nameOf(command)];
    for (const Box &box : boxes)
        ++tally_[QStringLiteral("box %1").arg(box.title)];
    // Splits the boxes among the commands by the box count at which each one ended. With
    // before.boxes at 4 and two commands ending at 5 and 7, the first owns box 4 and the second
    // boxes 5 and 6.
    qsizetype from = before.boxes;
    for (const auto &[command, boxesAfter] : commandsRun_) {
        QList<Box> own;
        for (qsizetype i = from; i < boxesAfter; ++i)
            if (messages_.boxes.at(i).text != kRefusalText)
                own << messages_.boxes.at(i);
        from = boxesAfter;
        // The commands must be taken in the order they ran, as each call can change expected, free
        // and resultsShown_ for the next.
        const QString failure = checkCommand(command, own, expected, free, now);
        if (!failure.isEmpty())
            return failure;
    }

    // Nothing else changed.
    for (auto it = now.cbegin(); it != now.cend(); ++it) {
        // expected is not consulted for a field in free, so a rule that fixes a text must also
        // take the field out of free, as Clear does.
        if (!free.contains(it.key()) && expected.value(it.key()) != it.value())
            return QStringLiteral("%1 changed from \"%2\" to \"%3\"")
                .arg(it.key(), forLog(expected.value(it.key())), forLog(it.value()));
    }
    if (entriesOf(*window_) != entries_)
        return QStringLiteral("the entries of a list changed");
    const QStringList broken = brokenRules(now);
    if (!broken.isEmpty())
        return broken.join(QStringLiteral("; "));
    // True when the two disagree: Text6 must hold a text exactly while results are shown.
    if (now.value(QStringLiteral("Text6")).isEmpty() == resultsShown_)
        return resultsShown_ ? QStringLiteral("Text6 is empty while results are shown")
                             : QStringLiteral("Text6 reads \"%1\" while no results are shown")
                                   .arg(forLog(now.value(QStringLiteral("Text6"))));

    const QString sheet = now.value(QStringLiteral("jss"));
    if (sheet != before.texts.value(QStringLiteral("jss")) && !sheet.isEmpty())
        ++tally_[QStringLiteral("sheet of %1 lines").arg(sheet.count(QStringLiteral("\r\n")) + 1)];

    remember(now);
    texts_ = now;
    return {};
}

QString RandomUser::checkCommand(Command command, const QList<Box> &boxes, Texts &expected,
    QSet<QString> &free, const Texts &now)
{
    const auto oneBox = [&](const QString &title, const QString &text) -> QString {
        // An empty text stands for any wording, but the title must match even when empty. So
        // oneBox({}, {}) fails every box that got past the title check in check().
        if (boxes.size() == 1 && boxes.front().title == title
            && (text.isEmpty() || boxes.front().text == text))
            return {};
        QStringList shown;
        for (const Box &box : boxes)
            shown << describe(box);
        return QStringLiteral("%1 showed [%2]; expected one box titled \"%3\"")
            .arg(nameOf(command), shown.join(u", "), title);
    };
    switch (command) {
    case Command::Calculate:
        // Inputs that are no numbers stop it first; then results still shown stop it.
        if (!slabInputsRead(expected))
            return oneBox(QStringLiteral("输入错误"), {});
        if (resultsShown_)
            return oneBox(QStringLiteral("错误"), kGuardText);
        if (!momentWritten(expected))
            return oneBox(QStringLiteral("计算错误"), {});
        // The input errors and the guard return before this, so only a Calculate that went through
        // frees its result fields and turns resultsShown_ on. The numbers are not recomputed;
        // Text6 just must not be empty.
        for (const Field field : kCalculateWrites)
            free.insert(testing::nameOf(field));
        free.insert(QString::fromLatin1(kRatioNote));
        resultsShown_ = true;
        ++tally_[QStringLiteral("moment written")];
        if (now.value(QStringLiteral("Text6")).isEmpty())
            return QStringLiteral("Calculate wrote no moment");
        return {};
    case Command::Clear:
        for (const Field field : kClearEmpties) {
            const QString name = testing::nameOf(field);
            expected[name] = QString();
            // An earlier rule of the same action may have freed the field; left in free, a text
            // that Clear failed to empty would pass.
            free.remove(name);
        }
        resultsShown_ = false;
        return boxes.isEmpty() ? QString() : oneBox({}, {});
    case Command::Exit:
        return oneBox(QStringLiteral("确认"), kExitText);
    case Command::About:
        return boxes.isEmpty() ? QString() : oneBox({}, {});
    case Command::Author:
        if (boxes.size() == 1 && boxes.front().buttons == commands::MessageButtons::Ok
            && !boxes.front().text.contains(u'\n'))
            return oneBox(QStringLiteral("作者"), {});
        return oneBox(QStringLiteral("作者"), QStringLiteral("one line"));
    }
    return {};
}

} // namespace quarn::random_user
