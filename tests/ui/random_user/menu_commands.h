// The five menu commands: the action of each, and how often the randomised user chooses it. The
// menu items are named here, not taken from the window's command table, so that a menu item wired
// to the wrong command shows.
#pragma once

#include <QAction>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace quarn::random_user {

enum class Command { Calculate, Clear, Exit, About, Author };

struct MenuCommand
{
    const char *action;
    Command command;
    int weight; // how often the user chooses it
};

inline constexpr MenuCommand kMenuCommands[] = {
    { "mnujs", Command::Calculate, 4 },
    { "mnurnw", Command::Clear, 4 },
    { "mnuext", Command::Exit, 1 },
    { "mnuabt", Command::About, 1 },
    { "mnuad", Command::Author, 1 },
};

inline QString nameOf(Command command)
{
    for (const MenuCommand &row : kMenuCommands)
        if (row.command == command)
            return QString::fromLatin1(row.action);
    return {};
}

inline QString namesOf(const QList<Command> &commands)
{
    QStringList names;
    for (Command c : commands)
        names << nameOf(c);
    return u'[' + names.join(u", ") + u']';
}

inline std::optional<Command> commandOfAction(const QAction *action)
{
    for (const MenuCommand &row : kMenuCommands)
        if (action && action->objectName() == QLatin1String(row.action))
            return row.command;
    return std::nullopt;
}

} // namespace quarn::random_user
