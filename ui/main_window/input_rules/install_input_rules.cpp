#include "ui/main_window/input_rules/install_input_rules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "commands/grade_check.h"
#include "commands/provided_steel.h"
#include "commands/thickness_from_length.h"
#include "ui/main_window/input_rules/entry_pick.h"
#include "ui/main_window/input_rules/filtered_fields.h"
#include "ui/main_window/input_rules/focus_leave_guard.h"
#include "ui/main_window/input_rules/key_filter.h"
#include "ui/qt_text.h"

namespace quarn {
namespace {

using namespace input_rules;
using commands::Field;

// Every field is built from the same table the port reads, so the control is always there.
template <typename Control> Control &Find(QWidget &window, Field field)
{
    auto *control = window.findChild<Control *>(
        FromUtf8(commands::NameOf(field)), Qt::FindChildrenRecursively);
    if (!control)
        qFatal("the main window has no field %s", commands::NameOf(field).data());
    return *control;
}

// Both lists of a bar set run the same operation, whichever of the two is picked.
struct BarSet
{
    Field first;
    Field second;
    void (*operation)(commands::WindowPort &);
};

constexpr BarSet kBarSets[] = {
    { Field::Combo7, Field::Combo6, commands::ProvidedSlabSteel },
    { Field::Combo8, Field::Combo5, commands::ProvidedBeamSteel },
};

} // namespace

void installInputRules(QWidget &window, commands::WindowPort &port)
{
    for (const FilteredField &filtered : kFilteredFields)
        new KeyFilter(Find<QLineEdit>(window, filtered.field), filtered.keys);

    for (const commands::GradeList &grades : commands::kGradeLists)
        new FocusLeaveGuard(Find<QComboBox>(window, grades.list),
            [&port, &grades] { return commands::GradeCheck(port, grades); });

    // The thickness is rewritten before the control that receives the focus acts, so a click on
    // Calculate straight from the length calculates with the derived thickness.
    new FocusLeaveGuard(Find<QLineEdit>(window, Field::Textlen), [&port] {
        commands::ThicknessFromLength(port);
        return true;
    });

    for (const BarSet &set : kBarSets) {
        const auto run = [&port, operation = set.operation] { operation(port); };
        new EntryPick(Find<QComboBox>(window, set.first), run);
        new EntryPick(Find<QComboBox>(window, set.second), run);
    }
}

} // namespace quarn
