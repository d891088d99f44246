// A user who does anything at all in the main window, at random from a seed: types keys, pastes
// texts, picks list entries, clicks the buttons, chooses the menu commands, opens and closes the
// About window and answers every message box at random. After each action the window is checked
// against what that action may have changed.
//
// What the checks expect, the user knows for itself rather than reading it off the product's
// tables, so that a fault in a table shows as a difference: which button and menu item runs
// which command (menu_commands.h), which fields each command and pick writes, which characters
// each filtered field takes, which names a grade list accepts and what it puts back
// (window_model.h), what a key or a paste does to a box's text (line_edit_oracle.h), and the rules
// every state of the window obeys. The user reaches the controls by the names they are laid out
// under, for the same reason. Two facts it takes from the product: whether the slab inputs get
// Calculate past its reads and on to a moment, and the thickness a length gives. Working these out
// again would copy the engine's number rules, which the agreement table checks; so the user runs
// the product's own commands on the texts in the window held in memory.
#pragma once

#include <QHash>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "dice.h"
#include "line_edit_oracle.h"
#include "menu_commands.h"
#include "strokes.h"
#include "tests/ui/helpers/scripted_messages.h"
#include "window_model.h"

class QComboBox;
class QFile;
class QMenu;
class QWidget;

namespace quarn::random_user {

using Box = testing::ShownBox;

class RandomUser
{
public:
    // logPath: where each action is written down before it is done, so that a crash leaves the
    // actions that led to it behind.
    RandomUser(std::uint64_t seed, const QString &logPath);
    ~RandomUser();

    // Runs count actions, or fewer when a check fails; returns what failed, or an empty text.
    QString run(int count);

    int actionsDone() const { return int(actions_.size()); }
    const QStringList &actions() const { return actions_; }
    // How often each command ran and each box was shown, the picks, and the longest text seen.
    QString tally() const;

private:
    // A double-click interval shorter than any pause of the session (see the constructor).
    static constexpr int kDoubleClickMs = 1;

    // What an action is expected to do, worked out from the window just before it.
    struct Prediction
    {
        QString description;
        // The field the action types or pastes into, and what it may then show.
        QString edited;
        std::optional<Expectation> edit;
        // The list the action picks an entry of, if it does, and the entry when known.
        QString pickedList;
        std::optional<QString> pickedEntry;
        // Step keys and the open list may pick; Enter and leaving a list never do.
        bool mayPick = false;
        // The commands the action runs, when the action names them.
        std::optional<QList<Command>> commands;
        // A Tab or a click that would take the focus off the focused control.
        bool triesToLeave = false;
        // The About window closes.
        bool closesAbout = false;
    };

    // The state the checks start from.
    struct Before
    {
        Texts texts;
        QString focus;
        qsizetype boxes = 0;
    };

    void connectObservers();
    QString step();

    // One action of each kind; each does it and says what it expects.
    Prediction typeKey();
    Prediction pasteText();
    Prediction enterSensibleValue();
    // Enters sensible values into the slab inputs and grade lists, then clears and calculates:
    // the next actions, one by one.
    Prediction planCalculation();
    // Plans a click into field, and returns the paste of a sensible value over its text that
    // is to follow it.
    std::function<Prediction()> enter(const QString &field);
    Prediction doPlanned();
    Prediction clickOn(QWidget *target, QPoint local, const QString &where);
    Prediction pasteInto(const QString &field, const QString &text, bool overAll);
    Prediction clickControl();
    Prediction chooseMenuCommand();
    Prediction clickMenuBar();
    Prediction actInOpenList(QComboBox *list);
    Prediction actInOpenMenu(QMenu *menu);
    Prediction actInAbout(QWidget *about);

    Prediction keyIntoControl(const Stroke &stroke, const QString &focus);

    QString check(const Before &before, const Prediction &p);
    QString checkCommand(Command command, const QList<Box> &boxes, Texts &expected,
        QSet<QString> &free, const Texts &now);

    QString focusedControl();
    QWidget *controlNamed(const QString &name) const;
    QWidget *aboutWindow() const;
    bool ensureMainWindowActive();
    void remember(const Texts &texts);
    void log(const QString &line);

    const std::uint64_t seed_;
    Dice dice_;
    testing::ScriptedMessages messages_;
    std::unique_ptr<Form1> window_;
    QPointer<Form1> alive_;
    const Texts entries_; // the lists' entries as laid out
    std::unique_ptr<QFile> logFile_;
    QStringList actions_;

    // What the program has been seen to do during the current action.
    QList<std::pair<Command, qsizetype>> commandsRun_;
    // Actions still to come of a plan, done one per step while the main window is in front.
    std::deque<std::function<Prediction()>> plan_;
    QSet<QString> listsActivated_;

    // Whether a calculation's results are shown: a Calculate that wrote the moment sets it, Clear
    // clears it.
    bool resultsShown_ = false;
    Texts texts_;
    QString lastFocus_;
    QString lastPasted_; // the field the last random text was pasted into
    // Where the focus was and what ran in the action last checked, for the failure report.
    QString context_;
    // Hashes of every text each field has shown: what undo and redo may bring back.
    QHash<QString, QSet<size_t>> history_;
    QMap<QString, int> tally_;
    qsizetype longestText_ = 0;
};

} // namespace quarn::random_user
