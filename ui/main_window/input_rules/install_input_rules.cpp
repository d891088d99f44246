#include "ui/main_window/input_rules/install_input_rules.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <string_view>

#include "ui/main_window/input_rules/entry_pick.h"
#include "ui/main_window/input_rules/filtered_fields.h"
#include "ui/main_window/input_rules/focus_leave_guard.h"
#include "ui/main_window/input_rules/grade_check.h"
#include "ui/main_window/input_rules/key_filter.h"
#include "ui/main_window/input_rules/provided_steel.h"
#include "ui/main_window/input_rules/thickness_from_length.h"

namespace quarn {
namespace {

using namespace input_rules;

template <typename Control> Control &Find(QWidget &window, std::string_view name)
{
    auto *control = window.findChild<Control *>(
        QString::fromLatin1(name.data(), qsizetype(name.size())), Qt::FindChildrenRecursively);
    Q_ASSERT_X(control, "installInputRules", name.data());
    return *control;
}

// Both lists of a bar set run the same operation, whichever of the two is picked.
struct BarSet
{
    const char *first;
    const char *second;
    void (*operation)(QWidget &, MessageService &);
};

constexpr BarSet kBarSets[] = {
    { "Combo7", "Combo6", ProvidedSlabSteel },
    { "Combo8", "Combo5", ProvidedBeamSteel },
};

} // namespace

void installInputRules(QWidget &window, MessageService &messages)
{
    for (const FilteredField &filtered : kFilteredFields)
        new KeyFilter(Find<QLineEdit>(window, filtered.field), filtered.keys);

    for (const GradeList &grades : kGradeLists) {
        QComboBox &list = Find<QComboBox>(window, grades.list);
        new FocusLeaveGuard(
            list, [&list, &grades, &messages] { return GradeCheck(list, grades, messages); });
    }

    // The thickness is rewritten before the control that receives the focus acts, so a click on
    // Calculate straight from the length calculates with the derived thickness.
    QLineEdit &length = Find<QLineEdit>(window, "Textlen");
    QLineEdit &thickness = Find<QLineEdit>(window, "Texthd");
    new FocusLeaveGuard(length, [&length, &thickness] {
        ThicknessFromLength(length, thickness);
        return true;
    });

    for (const BarSet &set : kBarSets) {
        const auto run
            = [&window, &messages, operation = set.operation] { operation(window, messages); };
        new EntryPick(Find<QComboBox>(window, set.first), run);
        new EntryPick(Find<QComboBox>(window, set.second), run);
    }
}

} // namespace quarn
