#include "ui/main_window/field_captions.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "ui/main_window/control_table.h"
#include "ui/qt_text.h"

namespace quarn::main_window {

using commands::Field;

std::string SpokenName(Field field)
{
    const commands::FieldRow &row = commands::RowOf(field);
    if (row.caption == commands::kNoCaption)
        return std::string(FindControl("Frame1")->firstText);
    std::string name(commands::kCaptionTexts[static_cast<std::size_t>(row.caption)]);
    // What follows the caption in a message about the field tells two lists of a bar set apart.
    if (!row.messageAfter.empty())
        name.append(" ").append(row.messageAfter);
    return name;
}

void NameFieldsForScreenReaders(QWidget &client)
{
    for (const commands::FieldRow &row : commands::kFields) {
        auto *field = client.findChild<QWidget *>(FromUtf8(row.name));
        const QString name = FromUtf8(SpokenName(row.field));
        field->setAccessibleName(name);
        // A list's edit field is what a screen reader meets when the user types into the list.
        if (auto *list = qobject_cast<QComboBox *>(field); list && list->lineEdit())
            list->lineEdit()->setAccessibleName(name);
    }
}

} // namespace quarn::main_window
