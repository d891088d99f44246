#include "ui/main_window/widget_port.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "ui/main_window/sheet_box.h"
#include "ui/message_service.h"
#include "ui/qt_text.h"

namespace quarn::main_window {

using controls::Field;

namespace {

// A field is a text box, a list or the sheet: the only kinds whose text the port reads and writes.
bool HoldsText(const QWidget *control)
{
    return qobject_cast<const QLineEdit *>(control) || qobject_cast<const QComboBox *>(control)
        || qobject_cast<const SheetBox *>(control);
}

} // namespace

WidgetPort::WidgetPort(QWidget &window, const WindowWidgets &widgets, MessageService &messages)
    : window_(window)
    , messages_(messages)
    , widgets_(widgets)
{
    // A field built as another kind of widget would read as empty and take no text, silently; the
    // layout is fixed, so the first window that opens stops here with the field's name instead.
    for (const controls::FieldRow &row : controls::kFields)
        if (!HoldsText(widgets_.control(row.field))) {
            const std::string_view name = controls::NameOf(row.field);
            qFatal("The field %.*s is built as a widget the commands cannot read or write",
                static_cast<int>(name.size()), name.data());
        }
}

std::string WidgetPort::text(Field field) const
{
    QWidget *control = widgets_.control(field);
    if (auto *box = qobject_cast<QLineEdit *>(control))
        return ToUtf8(box->text());
    if (auto *list = qobject_cast<QComboBox *>(control))
        return ToUtf8(list->currentText());
    if (auto *sheet = qobject_cast<SheetBox *>(control))
        return ToUtf8(sheet->sheetText());
    return {};
}

void WidgetPort::setText(Field field, const std::string &text)
{
    QWidget *control = widgets_.control(field);
    if (auto *box = qobject_cast<QLineEdit *>(control)) {
        // A text written again as it stands reaches a screen reader as the text deleted and typed
        // anew, and the user hears the value deleted; it stays untouched instead.
        const QString written = FromUtf8(text);
        if (box->text() != written)
            box->setText(written);
        if (box->isReadOnly())
            box->setCursorPosition(0);
    } else if (auto *list = qobject_cast<QComboBox *>(control)) {
        list->setEditText(FromUtf8(text));
    } else if (auto *sheet = qobject_cast<SheetBox *>(control)) {
        sheet->setSheetText(FromUtf8(text));
    }
}

void WidgetPort::setToolTip(Field field, const std::string &text)
{
    widgets_.control(field)->setToolTip(FromUtf8(text));
}

commands::MessageAnswer WidgetPort::showMessage(
    std::string_view text, std::string_view title, commands::MessageButtons buttons)
{
    return messages_.show(&window_, FromUtf8(text), FromUtf8(title), buttons);
}

} // namespace quarn::main_window
