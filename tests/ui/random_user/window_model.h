// The main window as the randomised user's checks see it: the text of every field, what the
// program writes, and the rules every state of the window obeys.
#pragma once

#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <string_view>

#include "controls/window_fields.h"

class QWidget;

namespace quarn::main_window {
class Form1;
}

namespace quarn::random_user {

using controls::Field;
using main_window::Form1;

// The tooltip of Textro is kept beside the fields: each calculation rewrites it.
inline constexpr char kRatioNote[] = "Textro.toolTip";

// Name → text of every text box, list and the sheet, and the tooltip of Textro.
using Texts = QMap<QString, QString>;
Texts textsOf(const Form1 &w);

// Name → entries of every list, one a line. They never change.
Texts entriesOf(const Form1 &w);

// The named control that holds widget (a list's edit field belongs to its list), or an empty
// name for anything outside the window's client area.
QString controlNameOf(const Form1 &w, const QWidget *widget);

// The fields that the commands and picks write. Only these may show a text the user did not put
// there, so only these are looked at for "inf" and "nan".
inline constexpr Field kWrittenFields[]
    = { Field::Text6, Field::Text7, Field::Textas, Field::Textjspjl, Field::Textro, Field::Text3,
          Field::Text5, Field::Text9, Field::Text10, Field::Text11, Field::jss };

// What each command and pick may write. Calculate writes the tooltip of Textro besides.
inline constexpr Field kCalculateWrites[] = { Field::Text6, Field::Text7, Field::Textas,
    Field::Textjspjl, Field::Textro, Field::Text3, Field::Text5, Field::jss };
inline constexpr Field kClearEmpties[]
    = { Field::Text6, Field::Text7, Field::Textas, Field::Textjspjl, Field::Textro, Field::jss };
inline constexpr Field kSlabPickWrites[] = { Field::Text10, Field::Textjspjl };
inline constexpr Field kBeamPickWrites[] = { Field::Text11, Field::Text9 };

// The six slab inputs in the order Calculate reads them.
inline constexpr Field kSlabInputs[] = { Field::Texthengz, Field::Texthuoz, Field::Textlen,
    Field::Texthd, Field::Textbhc, Field::Textjz };

// The fields whose typed characters are filtered, and what each takes besides the digits.
struct FilteredField
{
    Field field;
    bool point;
    bool backspace;
};
inline constexpr FilteredField kFilteredFields[] = {
    { Field::Texthengz, true, true },
    { Field::Texthuoz, true, true },
    { Field::Textjz, true, true },
    { Field::Textlen, true, false },
    { Field::Textbhc, false, true },
    { Field::Texthd, false, false },
};
const FilteredField *filterOf(const QString &field);

// The grade lists, the names their check takes, and the name it puts back.
struct GradeList
{
    Field list;
    std::span<const std::string_view> accepted;
    std::string_view reset;
};
const GradeList *gradeListOf(const QString &field);
bool accepts(const GradeList &list, const QString &text);

// The thickness Texthd shows after the focus leaves Textlen holding lengthText, or nothing when
// the length gives none and Texthd keeps its text.
std::optional<QString> thicknessAfterLength(const QString &lengthText);

// Whether Calculate, with the slab inputs as texts shows them, gets past reading them and
// writes the moment: the six texts are numbers and the loads give a finite moment and shear.
bool slabInputsRead(const Texts &texts);
bool momentWritten(const Texts &texts);

// What is wrong with the state of the window, or nothing: the sheet is empty, the 27 lines of
// the slab section or all 39 lines, CRLF between them; the moment and shear are shown together;
// no sheet and no steel area without a moment; the program's own fields show no "inf" or "nan";
// the tooltip of Textro names one of its two rules.
QStringList brokenRules(const Texts &texts);

// The text as a log line shows it: control characters escaped, a long text cut in the middle.
QString forLog(const QString &text);

} // namespace quarn::random_user
