// A message service that answers every box at random, as a hurried user does, and keeps them all.
#pragma once

#include <QList>
#include <QString>

#include "dice.h"
#include "ui/message_service.h"

namespace quarn::random_user {

struct Box
{
    QString text;
    QString title;
    MessageButtons buttons;
    MessageAnswer answer;
};

class AnsweringMessages final : public MessageService
{
public:
    explicit AnsweringMessages(Dice &dice)
        : dice_(dice)
    { }

    MessageAnswer show(
        QWidget *, const QString &text, const QString &title, MessageButtons buttons) override
    {
        // The exit question is always answered Cancel, so that the session goes on.
        const bool exitQuestion = buttons == MessageButtons::OkCancel && title == u"确认";
        const MessageAnswer answer
            = exitQuestion || dice_.percent(50) ? MessageAnswer::Cancel : MessageAnswer::Ok;
        boxes.append({ text, title, buttons, answer });
        return answer;
    }

    QList<Box> boxes;

private:
    Dice &dice_;
};

} // namespace quarn::random_user
