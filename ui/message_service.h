// The one message box of the system: modal, no icon, a text, a title, and OK or OK + Cancel.
#pragma once

#include <QString>

class QWidget;

namespace quarn {

enum class MessageButtons { Ok, OkCancel };
enum class MessageAnswer { Ok, Cancel };

// The titles of the boxes that stop a command: a field that holds no number is an input error, a
// zero divisor or an overflow an error of the calculation.
inline QString InputErrorTitle()
{
    return QStringLiteral("输入错误");
}
inline QString DesignErrorTitle()
{
    return QStringLiteral("计算错误");
}

// Every box the windows show goes through this, so that tests can answer boxes without a person.
class MessageService
{
public:
    virtual ~MessageService() = default;
    // Blocks until the box is dismissed. OK is the default button; Esc and the close box answer
    // Cancel (or OK when OK is the only button).
    virtual MessageAnswer show(
        QWidget *parent, const QString &text, const QString &title, MessageButtons buttons)
        = 0;
};

// The real modal box, with the Chinese button captions 确定 and 取消.
class MessageBoxService final : public MessageService
{
public:
    MessageAnswer show(QWidget *parent, const QString &text, const QString &title,
        MessageButtons buttons) override;
};

} // namespace quarn
