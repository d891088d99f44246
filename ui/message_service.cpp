/*
 * Builds a message box on the stack for each call, blocks until it closes and turns the clicked
 * button into an answer.
 */
#include "ui/message_service.h"

#include <QMessageBox>
#include <QPushButton>

namespace quarn {

commands::MessageAnswer MessageBoxService::show(
    QWidget *parent, const QString &text, const QString &title, commands::MessageButtons buttons)
{
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::NoButton, parent);
    QPushButton *ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    QPushButton *cancel = nullptr;
    if (buttons == commands::MessageButtons::OkCancel) {
        cancel = box.addButton(QStringLiteral("取消"), QMessageBox::RejectRole);
        box.setEscapeButton(cancel);
    } else {
        box.setEscapeButton(ok);
    }
    box.setDefaultButton(ok);
    box.exec();
    // With custom buttons exec's return value is opaque, so the clicked button is compared; Esc
    // counts as clicking the escape button.
    return box.clickedButton() == ok ? commands::MessageAnswer::Ok
                                     : commands::MessageAnswer::Cancel;
}

} // namespace quarn
