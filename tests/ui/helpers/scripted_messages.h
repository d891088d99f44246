// A message service that answers boxes without a person and records every box in order: with one
// answer a test sets, or with an answer it works out for each box.
#pragma once

#include <QList>
#include <QString>

#include <functional>

#include "ui/message_service.h"

namespace quarn::testing {

struct ShownBox
{
    QString text;
    QString title;
    commands::MessageButtons buttons;
    // What the test's snapshot saw while the box was open.
    QString whileOpen;

    bool operator==(const ShownBox &other) const = default;
};

class ScriptedMessages final : public MessageService
{
public:
    commands::MessageAnswer show(QWidget *, const QString &text, const QString &title,
        commands::MessageButtons buttons) override
    {
        boxes.append({ text, title, buttons, snapshot ? snapshot() : QString() });
        return choose ? choose(boxes.last()) : answer;
    }

    commands::MessageAnswer answer = commands::MessageAnswer::Ok;
    // When set, answers each box in place of answer.
    std::function<commands::MessageAnswer(const ShownBox &)> choose;
    // Called while each box is open, to record the state of the window at that moment.
    std::function<QString()> snapshot;
    QList<ShownBox> boxes;
};

} // namespace quarn::testing
