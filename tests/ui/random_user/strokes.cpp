/*
 * Builds the random keystrokes a session sends and classifies them for the predictions made before
 * each send. Every random stroke is drawn through Dice, from a fixed table of keys, from a string
 * of typed characters or, for an input method's commit, from randomCommittedText. The classifiers
 * look only at the key, the modifiers and the committed flag, so the same stroke can be described
 * for the log, judged and sent. No state is kept here, but the tables and the order of draws
 * decide what a seed replays.
 */
#include "strokes.h"

#include <QKeySequence>

#include "dice.h"
#include "random_texts.h"
#include "window_model.h"

namespace quarn::random_user {
namespace {

constexpr auto kNone = Qt::NoModifier;
constexpr auto kShift = Qt::ShiftModifier;
constexpr auto kCtrl = Qt::ControlModifier;
constexpr auto kAlt = Qt::AltModifier;

// One key press as a table row. Rows are drawn with equal chance, so repeating a row raises its
// share.
struct KeyRow
{
    Qt::Key key;
    // Latin-1 text the key delivers, empty for a key that types nothing; a filtered field lets an
    // empty text through.
    const char *text;
    Qt::KeyboardModifiers modifiers;
};

// Editing and moving keys, control characters and shortcuts, with the texts X11 gives them.
const KeyRow kEditingKeys[] = {
    { Qt::Key_Backspace, "\b", kNone },
    { Qt::Key_Delete, "\x7f", kNone },
    { Qt::Key_Tab, "\t", kNone },
    { Qt::Key_Backtab, "", kShift },
    { Qt::Key_Tab, "\t", kCtrl },
    { Qt::Key_Return, "\r", kNone },
    { Qt::Key_Enter, "\r", Qt::KeypadModifier },
    { Qt::Key_Escape, "\x1b", kNone },
    { Qt::Key_Left, "", kNone },
    { Qt::Key_Right, "", kNone },
    { Qt::Key_Up, "", kNone },
    { Qt::Key_Down, "", kNone },
    { Qt::Key_PageUp, "", kNone },
    { Qt::Key_PageDown, "", kNone },
    { Qt::Key_Home, "", kNone },
    { Qt::Key_End, "", kNone },
    { Qt::Key_Left, "", kShift },
    { Qt::Key_Right, "", kShift },
    { Qt::Key_Home, "", kShift },
    { Qt::Key_End, "", kShift },
    { Qt::Key_Left, "", kCtrl },
    { Qt::Key_Right, "", kCtrl },
    { Qt::Key_Up, "", kCtrl },
    { Qt::Key_Down, "", kCtrl },
    { Qt::Key_Backspace, "\b", kCtrl },
    { Qt::Key_Delete, "", kCtrl },
    { Qt::Key_Delete, "", kShift },
    { Qt::Key_Insert, "", kNone },
    { Qt::Key_Insert, "", kShift },
    { Qt::Key_Insert, "", kCtrl },
    { Qt::Key_A, "\x01", kCtrl },
    { Qt::Key_C, "\x03", kCtrl },
    { Qt::Key_H, "\b", kCtrl },
    { Qt::Key_K, "\x0b", kCtrl },
    { Qt::Key_U, "\x15", kCtrl },
    { Qt::Key_V, "\x16", kCtrl },
    { Qt::Key_X, "\x18", kCtrl },
    { Qt::Key_Y, "\x19", kCtrl },
    { Qt::Key_Z, "\x1a", kCtrl },
    { Qt::Key_Z, "\x1a", kCtrl | kShift },
    { Qt::Key_F4, "", kNone },
    { Qt::Key_Down, "", kAlt },
    { Qt::Key_Up, "", kAlt },
    { Qt::Key_F, "f", kAlt },
    { Qt::Key_G, "g", kAlt },
    { Qt::Key_H, "h", kAlt },
    { Qt::Key_F4, "", kAlt },
};

const KeyRow kListKeys[] = {
    { Qt::Key_Up, "", kNone },
    { Qt::Key_Down, "", kNone },
    { Qt::Key_Home, "", kNone },
    { Qt::Key_End, "", kNone },
    { Qt::Key_PageUp, "", kNone },
    { Qt::Key_PageDown, "", kNone },
    { Qt::Key_Return, "\r", kNone },
    { Qt::Key_Enter, "\r", Qt::KeypadModifier },
    { Qt::Key_Escape, "\x1b", kNone },
    { Qt::Key_F4, "", kNone },
    { Qt::Key_Down, "", kAlt },
};

// Down stands here twice, so it comes up in two draws of seven.
const KeyRow kClosedListKeys[] = {
    { Qt::Key_Up, "", kNone },
    { Qt::Key_Down, "", kNone },
    { Qt::Key_Down, "", kNone },
    { Qt::Key_PageUp, "", kNone },
    { Qt::Key_PageDown, "", kNone },
    { Qt::Key_F4, "", kNone },
    { Qt::Key_Down, "", kAlt },
};

const KeyRow kMenuKeys[] = {
    { Qt::Key_N, "n", kNone },
    { Qt::Key_X, "x", kNone },
    { Qt::Key_A, "a", kNone },
    { Qt::Key_D, "d", kNone },
    { Qt::Key_G, "g", kNone },
    { Qt::Key_Up, "", kNone },
    { Qt::Key_Down, "", kNone },
    { Qt::Key_Left, "", kNone },
    { Qt::Key_Right, "", kNone },
    { Qt::Key_Return, "\r", kNone },
    { Qt::Key_Escape, "\x1b", kNone },
};

const KeyRow kAboutKeys[] = {
    { Qt::Key_Return, "\r", kNone },
    { Qt::Key_Enter, "\r", Qt::KeypadModifier },
    { Qt::Key_Escape, "\x1b", kNone },
    { Qt::Key_Space, " ", kNone },
    { Qt::Key_Tab, "\t", kNone },
    { Qt::Key_A, "a", kNone },
    { Qt::Key_5, "5", kNone },
    { Qt::Key_Left, "", kNone },
};

// Characters typed one key each: digits, the point, signs, exponents, letters, a space.
constexpr char16_t kTypedCharacters[] = u"0123456789012345678901234567890123456789....--++eEeE "
                                        u"abcdfghxyzCHPRB";

// N is deduced from the table, so a new row is drawn without further change, but it also shifts
// what existing seeds produce.
template <std::size_t N> Stroke fromTable(Dice &dice, const KeyRow (&rows)[N])
{
    const KeyRow &row = rows[dice.below(int(N))];
    return { row.key, QString::fromLatin1(row.text), row.modifiers, false };
}

Stroke typed(Dice &dice)
{
    // The view ends before the terminating null, so that character is never drawn.
    const std::u16string_view characters(kTypedCharacters);
    const QChar c(characters[std::size_t(dice.below(int(characters.size())))]);
    // Qt's letter keys have the codes of the capitals: "e" becomes Key_E without Shift, "E"
    // becomes Key_E with Shift. Signs such as "+" are not upper case and carry no Shift.
    const bool upper = c.isUpper();
    return { Qt::Key(c.toUpper().unicode()), QString(c), upper ? kShift : kNone, false };
}

QString keyName(const Stroke &stroke)
{
    // The keypad modifier is dropped from the name only; the stroke that is sent keeps it.
    const QString name
        = QKeySequence(QKeyCombination(stroke.modifiers & ~Qt::KeypadModifier, stroke.key))
              .toString(QKeySequence::PortableText);
    return name.isEmpty() ? QStringLiteral("key %1").arg(int(stroke.key)) : name;
}

} // namespace

QString describe(const Stroke &stroke)
{
    if (stroke.committed)
        return QStringLiteral("commit \"%1\"").arg(stroke.text);
    return QStringLiteral("key %1 \"%2\"").arg(keyName(stroke), forLog(stroke.text));
}

bool isFocusKey(const Stroke &stroke)
{
    // Shift is left out of the test, so Shift+Tab passes while the table's Ctrl+Tab does not.
    return !stroke.committed && (stroke.key == Qt::Key_Tab || stroke.key == Qt::Key_Backtab)
        && !(stroke.modifiers & (Qt::ControlModifier | Qt::AltModifier));
}

bool isMenuAccessKey(const Stroke &stroke)
{
    return !stroke.committed && (stroke.modifiers & Qt::AltModifier)
        && (stroke.key == Qt::Key_F || stroke.key == Qt::Key_G || stroke.key == Qt::Key_H);
}

// The caller adds the result to the current index and expects no change when that leaves the list:
// Up on entry 0 gives -1, so the text should stay.
int listStep(const Stroke &stroke)
{
    if (stroke.committed)
        return 0;
    switch (stroke.key) {
    case Qt::Key_Up:
        // Alt+Up still steps, unlike Alt+Down below, which opensList claims; the two functions
        // never both accept a stroke.
        return stroke.modifiers & Qt::ControlModifier ? 0 : -1;
    case Qt::Key_PageUp:
        // A page key counts as a single step here, whatever its modifiers.
        return -1;
    case Qt::Key_Down:
        return stroke.modifiers & (Qt::ControlModifier | Qt::AltModifier) ? 0 : 1;
    case Qt::Key_PageDown:
        return 1;
    default:
        return 0;
    }
}

bool opensList(const Stroke &stroke)
{
    // F4 must come without modifiers, so Alt+F4 is not taken for opening a list.
    return !stroke.committed
        && ((stroke.key == Qt::Key_F4 && stroke.modifiers == Qt::NoModifier)
            || (stroke.key == Qt::Key_Down && (stroke.modifiers & Qt::AltModifier)));
}

Stroke randomStroke(Dice &dice)
{
    // Mostly characters, often editing keys and shortcuts, now and then an input method.
    static constexpr int kWeights[] = { 55, 40, 5 };
    // The case numbers are positions in kWeights, so the two must be changed together.
    switch (dice.weighted(kWeights)) {
    case 0:
        return typed(dice);
    case 1:
        return fromTable(dice, kEditingKeys);
    default:
        // A commit has no key of its own; the classifiers test the committed flag before they
        // trust the key.
        return { Qt::Key_unknown, randomCommittedText(dice), kNone, true };
    }
}

Stroke randomClosedListStroke(Dice &dice)
{
    return fromTable(dice, kClosedListKeys);
}

Stroke randomListStroke(Dice &dice)
{
    return fromTable(dice, kListKeys);
}

Stroke randomMenuStroke(Dice &dice)
{
    return fromTable(dice, kMenuKeys);
}

Stroke randomAboutStroke(Dice &dice)
{
    return fromTable(dice, kAboutKeys);
}

} // namespace quarn::random_user
