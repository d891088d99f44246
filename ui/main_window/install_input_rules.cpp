#include "ui/main_window/install_input_rules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "commands/grade_check.h"
#include "commands/provided_steel.h"
#include "commands/thickness_from_length.h"
#include "ui/input_rules/entry_pick.h"
#include "ui/input_rules/filtered_fields.h"
#include "ui/input_rules/focus_leave_guard.h"
#include "ui/input_rules/key_filter.h"

namespace quarn::main_window {
namespace {

using namespace input_rules;
using controls::Field;

// The field's control as the kind of widget the layout builds it as.
template <typename Control> Control &Of(const WindowWidgets &widgets, Field field)
{
    return *widgets.control<Control>(field);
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

void InstallInputRules(const WindowWidgets &widgets, commands::WindowPort &port)
{
    for (const FilteredField &filtered : kFilteredFields)
        new KeyFilter(Of<QLineEdit>(widgets, filtered.field), filtered.keys);

    QLineEdit &length = Of<QLineEdit>(widgets, Field::Textlen);
    auto *guards = new FocusLeaveGuards(*length.window());
    for (const commands::GradeList &grades : commands::kGradeLists)
        guards->add(Of<QComboBox>(widgets, grades.list),
            [&port, &grades] { return commands::GradeCheck(port, grades); });

    // The thickness is rewritten before the control that receives the focus acts, so a click on
    // Calculate straight from the length calculates with the derived thickness.
    guards->add(length, [&port] {
        commands::ThicknessFromLength(port);
        return true;
    });

    for (const BarSet &set : kBarSets) {
        const auto run = [&port, operation = set.operation] { operation(port); };
        new EntryPick(Of<QComboBox>(widgets, set.first), run);
        new EntryPick(Of<QComboBox>(widgets, set.second), run);
    }
}

} // namespace quarn::main_window
