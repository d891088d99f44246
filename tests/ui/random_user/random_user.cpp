#include "random_user.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QStyleHints>
#include <QTest>

#include "menu_commands.h"
#include "tests/ui/helpers/window_fields.h"
#include "ui/main_window/form1.h"

namespace quarn::random_user {
namespace {

// Type a key, paste a text, click a control, choose a menu command, click the menu bar, enter
// a sensible value over a field, and fill in the slab and calculate (so that calculations get
// past their inputs now and then).
constexpr int kMainWindowActions[] = { 45, 15, 25, 10, 3, 10, 2 };
} // namespace

RandomUser::RandomUser(std::uint64_t seed, const QString &logPath)
    : seed_(seed)
    , dice_(seed)
    , window_(std::make_unique<Form1>(nullptr, &messages_))
    , alive_(window_.get())
    , entries_(entriesOf(*window_))
    , logFile_(std::make_unique<QFile>(logPath))
{
    // A hurried user answers at random; the exit question is always answered Cancel, so that the
    // session goes on.
    messages_.choose = [this](const testing::ShownBox &box) {
        const bool exitQuestion
            = box.buttons == commands::MessageButtons::OkCancel && box.title == u"确认";
        return exitQuestion || dice_.percent(50) ? commands::MessageAnswer::Cancel
                                                 : commands::MessageAnswer::Ok;
    };
    if (!logFile_->open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text))
        qWarning("cannot write the action log %s", qPrintable(logPath));
    logFile_->write(QStringLiteral("seed %1\n").arg(seed_).toUtf8());
    QGuiApplication::clipboard()->clear();
    // The session acts far faster than a hand. A drop-down list opened by a press ignores the
    // release for a double-click interval (so that press, drag and release picks an entry); at
    // the session's pace that would swallow clicks now and then, depending on the clock. With a
    // short interval every list behaves as it does for the engineer, the same on every run.
    QGuiApplication::styleHints()->setMouseDoubleClickInterval(kDoubleClickMs);
    window_->show();
    window_->activateWindow();
    if (!QTest::qWaitForWindowActive(window_.get()))
        qWarning("the main window did not become active");
    connectObservers();
    texts_ = textsOf(*window_);
    remember(texts_);
    lastFocus_ = focusedControl();
}

RandomUser::~RandomUser()
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"frmAbout")
            delete widget;
    window_.reset();
}

void RandomUser::connectObservers()
{
    Form1 *w = window_.get();
    const auto note = [this](Command command) {
        commandsRun_.append({ command, messages_.boxes.size() });
    };
    // Connected after the window's own handlers, so each note comes when its command has ended
    // and counts the boxes it showed.
    QObject::connect(testing::controlNamed<QAbstractButton>(*w, "Command1"),
        &QAbstractButton::clicked, w, [note] { note(Command::Calculate); });
    QObject::connect(testing::controlNamed<QAbstractButton>(*w, "Command2"),
        &QAbstractButton::clicked, w, [note] { note(Command::Clear); });
    for (const MenuCommand &row : kMenuCommands) {
        const Command command = row.command;
        QObject::connect(testing::controlNamed<QAction>(*w, row.action), &QAction::triggered, w,
            [note, command] { note(command); });
    }
    for (QComboBox *list : w->centralWidget()->findChildren<QComboBox *>()) {
        const QString name = list->objectName();
        QObject::connect(
            list, &QComboBox::activated, w, [this, name] { listsActivated_.insert(name); });
    }
}

QString RandomUser::run(int count)
{
    for (int i = 0; i < count; ++i) {
        const QString failure = step();
        if (!failure.isEmpty())
            return QStringLiteral("seed %1, action %2 (%3): %4 [%5]")
                .arg(seed_)
                .arg(actions_.size())
                .arg(actions_.isEmpty() ? QString() : actions_.last(), failure, context_);
    }
    return {};
}

QString RandomUser::step()
{
    QWidget *about = aboutWindow();
    QMenu *openMenu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QComboBox *openList = nullptr;
    for (QComboBox *list : window_->centralWidget()->findChildren<QComboBox *>())
        if (list->view()->isVisible())
            openList = list;

    if (!about && !openMenu && !openList && !ensureMainWindowActive())
        return QStringLiteral("the main window did not become active");

    Before before { texts_, focusedControl(), messages_.boxes.size() };
    commandsRun_.clear();
    listsActivated_.clear();

    Prediction p;
    if (about || openList || openMenu)
        plan_.clear(); // the engineer was interrupted
    ++tally_[about     ? QStringLiteral("actions in the About window")
            : openList ? QStringLiteral("actions in an open list")
            : openMenu ? QStringLiteral("actions in an open menu")
                       : QStringLiteral("actions in the main window")];
    if (!plan_.empty())
        p = doPlanned();
    else if (about)
        p = actInAbout(about);
    else if (openList)
        p = actInOpenList(openList);
    else if (openMenu)
        p = actInOpenMenu(openMenu);
    else if (qobject_cast<QMenuBar *>(QApplication::focusWidget())) {
        // The menu bar holds the keyboard after a menu was closed with Esc: what the engineer
        // types goes to it, and a click anywhere ends it.
        p = dice_.percent(50) ? typeKey() : clickControl();
    } else {
        switch (dice_.weighted(kMainWindowActions)) {
        case 0:
            p = typeKey();
            break;
        case 1:
            p = pasteText();
            break;
        case 2:
            p = clickControl();
            break;
        case 3:
            p = chooseMenuCommand();
            break;
        case 4:
            p = clickMenuBar();
            break;
        case 5:
            p = enterSensibleValue();
            break;
        default:
            p = planCalculation();
            break;
        }
    }
    // A closed About window deletes itself once control is back in the event loop.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return check(before, p);
}

RandomUser::Prediction RandomUser::doPlanned()
{
    const auto next = std::move(plan_.front());
    plan_.pop_front();
    return next();
}

QString RandomUser::focusedControl()
{
    // The menu bar holds the keyboard only while its menus are used, and the hidden window's
    // focus counts only once it is shown again: the control the focus came from gets it back.
    if (!window_->isVisible())
        return lastFocus_;
    const QString name = controlNameOf(*window_, window_->focusWidget());
    if (!name.isEmpty())
        lastFocus_ = name;
    return lastFocus_;
}

QWidget *RandomUser::controlNamed(const QString &name) const
{
    // An empty name would match the first unnamed child.
    return name.isEmpty() ? nullptr : testing::controlNamed<QWidget>(*window_, name);
}

QWidget *RandomUser::aboutWindow() const
{
    for (QWidget *widget : QApplication::topLevelWidgets())
        if (widget->objectName() == u"frmAbout" && widget->isVisible())
            return widget;
    return nullptr;
}

bool RandomUser::ensureMainWindowActive()
{
    // A menu that closed may stay the active window on the offscreen platform, and the main
    // window then counts as active through it while no control has the keyboard; the engineer
    // would click into the window first.
    if (QApplication::activeWindow() == window_.get() && QApplication::focusWidget())
        return true;
    window_->activateWindow();
    for (int i = 0; i < 100 && QApplication::activeWindow() != window_.get(); ++i)
        QTest::qWait(10);
    return QApplication::activeWindow() == window_.get();
}

void RandomUser::remember(const Texts &texts)
{
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        history_[it.key()].insert(qHash(it.value()));
        longestText_ = std::max(longestText_, it.value().size());
    }
}

QString RandomUser::tally() const
{
    QStringList counts;
    for (auto it = tally_.cbegin(); it != tally_.cend(); ++it)
        counts << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
    counts << QStringLiteral("longest text %1").arg(longestText_);
    return counts.join(QStringLiteral(", "));
}

void RandomUser::log(const QString &line)
{
    actions_ << line;
    if (logFile_->isOpen()) {
        logFile_->write(QStringLiteral("%1 %2\n").arg(actions_.size()).arg(line).toUtf8());
        logFile_->flush();
    }
}

} // namespace quarn::random_user
