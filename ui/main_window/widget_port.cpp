#include "ui/main_window/widget_port.h"

#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include "ui/main_window/sheet_box.h"
#include "ui/message_service.h"
#include "ui/qt_text.h"

namespace quarn::main_window {

using controls::Field;

WidgetPort::WidgetPort(QWidget &window, const WindowWidgets &widgets, MessageService &messages)
    : window_(window)
    , messages_(messages)
    , widgets_(widgets)
{ }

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
        box->setText(FromUtf8(text));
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
