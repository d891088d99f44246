// A randomised user in the real main window: thousands of keys, pastes, picks, clicks, menu
// commands and About windows from fixed seeds, each action checked against what it may change.
//
// To replay a session: QUARN_RANDOM_SEED=<seed> [QUARN_RANDOM_ACTIONS=<count>] random_user_test.
// Each session writes its actions, one a line, to quarn_random_user_<seed>.log in the temporary
// folder before doing them, so that even a crash leaves them behind; a passing session removes it
// unless QUARN_RANDOM_KEEP_LOG is set.
#include "random_user.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>

using quarn::random_user::RandomUser;

namespace {

struct Session
{
    quint64 seed;
    int actions;
};

// Four sessions of 2500 actions take a few seconds; under the sanitizers well under a minute.
// Seed 377 pastes a text of 40 000 characters within its first thousand actions.
constexpr Session kSessions[] = {
    { 20240501, 2500 },
    { 1, 2500 },
    { 2718281828, 2500 },
    { 377, 2500 },
};

constexpr int kReplayActions = 2500;

} // namespace

class RandomUserTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void session_data();
    void session();
};

// The offscreen platform warns each time a list or menu drops down that it cannot raise a
// window or grab the keyboard; thousands of those would bury the session's own report.
void RandomUserTest::initTestCase()
{
    static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
    qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &context, const QString &text) {
            if (type == QtWarningMsg && text.startsWith(u"This plugin does not support"))
                return;
            previous(type, context, text);
        });
}

void RandomUserTest::session_data()
{
    QTest::addColumn<quint64>("seed");
    QTest::addColumn<int>("actions");
    bool given = false;
    const quint64 seed = qEnvironmentVariable("QUARN_RANDOM_SEED").toULongLong(&given);
    if (given) {
        bool counted = false;
        const int actions = qEnvironmentVariableIntValue("QUARN_RANDOM_ACTIONS", &counted);
        QTest::addRow("seed %llu from QUARN_RANDOM_SEED", seed)
            << seed << (counted ? actions : kReplayActions);
        return;
    }
    for (const Session &s : kSessions)
        QTest::addRow("seed %llu", s.seed) << s.seed << s.actions;
}

void RandomUserTest::session()
{
    QFETCH(quint64, seed);
    QFETCH(int, actions);
    const QString logPath
        = QDir::temp().filePath(QStringLiteral("quarn_random_user_%1.log").arg(seed));

    QElapsedTimer clock;
    clock.start();
    QString failure;
    int done = 0;
    {
        RandomUser user(seed, logPath);
        failure = user.run(actions);
        done = user.actionsDone();
        qInfo().noquote() << user.tally();
        if (!failure.isEmpty()) {
            qInfo().noquote() << "Actions of seed" << seed << "up to the failure:";
            for (int i = 0; i < user.actions().size(); ++i)
                qInfo().noquote() << QStringLiteral("%1 %2").arg(i + 1).arg(user.actions().at(i));
        }
    }
    qInfo("seed %llu: %d actions in %lld ms", seed, done, clock.elapsed());
    if (failure.isEmpty() && !qEnvironmentVariableIsSet("QUARN_RANDOM_KEEP_LOG"))
        QFile::remove(logPath);
    QVERIFY2(failure.isEmpty(),
        qPrintable(QStringLiteral("%1\nreplay with QUARN_RANDOM_SEED=%2 QUARN_RANDOM_ACTIONS=%3; "
                                  "the actions are in %4")
                       .arg(failure)
                       .arg(seed)
                       .arg(done)
                       .arg(logPath)));
}

QTEST_MAIN(RandomUserTest)
#include "random_user_test.moc"
