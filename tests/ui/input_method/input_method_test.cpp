// The slab inputs typed into with a real Chinese input method: xdotool presses the keys on the X
// server, the ibus daemon's pinyin engine composes them in Chinese mode with its default settings,
// and Qt's ibus plug-in brings its compositions and commits to the field. Run by
// with_input_method.sh, which starts the display, the session bus and the daemon.
#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTest>

#include <optional>

#include "tests/ui/helpers/user_input.h"

using namespace quarn::testing;

namespace {

// Time enough on a busy machine for the engine to start and for keys to come back through it.
constexpr int kPatience = 30000;

// Notes the two keys that end each typed sequence as they reach the program. What the input
// method does with a key reaches the program by one of two roads, which Qt's ibus plug-in does not
// keep in order with each other: a key it does not take comes back as a key press, a commit or a
// composition comes as an input method event. Each road keeps its own order, so once F12 (which
// the engine never takes) has come back as a key and "[" has come as the commit "【" (or, while
// the engine is not yet in place, as a key), everything the sequence brought has arrived.
class SequenceEnds final : public QObject
{
public:
    static constexpr const char *kKeyNames[] = { "bracketleft", "F12" };

    int keys() const { return keys_; }
    int commits() const { return commits_; }
    int compositionsShown() const { return compositionsShown_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!watched->isWidgetType())
            return false;
        if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<const QKeyEvent *>(event)->key();
            keys_ += key == Qt::Key_F12;
            commits_ += key == Qt::Key_BracketLeft;
        } else if (event->type() == QEvent::InputMethod) {
            const QString commit = static_cast<const QInputMethodEvent *>(event)->commitString();
            commits_ += commit == u"【" || commit == u"［";
            compositionsShown_
                += !static_cast<const QInputMethodEvent *>(event)->preeditString().isEmpty();
        }
        return false;
    }

private:
    int keys_ = 0;
    int commits_ = 0;
    int compositionsShown_ = 0;
};

// Runs a helper program to its end and gives what it printed, or nothing, with a warning, when
// it fails or does not end.
std::optional<QString> run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    const bool ended = process.waitForFinished(kPatience);
    if (!ended)
        process.kill();
    const QString output = QString::fromLocal8Bit(process.readAll());
    if (ended && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0)
        return output;
    qWarning("%s %s failed: %s", qPrintable(program), qPrintable(arguments.join(u' ')),
        qPrintable(output));
    return std::nullopt;
}

// Makes name the input method's engine. `ibus engine NAME` also sets the keyboard layout the
// engine names, and reports a failure of that step for the pinyin engine after it has set the
// engine; so the engine in use is asked for instead.
bool selectEngine(const QString &name)
{
    QProcess::execute(QStringLiteral("timeout"),
        { QString::number(kPatience / 1000), QStringLiteral("ibus"), QStringLiteral("engine"),
            name });
    const std::optional<QString> current
        = run(QStringLiteral("ibus"), { QStringLiteral("engine") });
    return current && current->trimmed() == name;
}

} // namespace

class InputMethodTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();

    void chineseMode_data();
    void chineseMode();
    void focusLeavesAComposition();
    void fullWidthMode_data();
    void fullWidthMode();

private:
    void addColumns();
    void typeAndCheck();
    // Presses the keys (xdotool's names) in the focused control and waits until all that the input
    // method made of them has arrived.
    bool type(const QStringList &keys);
    // Selects the pinyin engine for the window anew, so that it starts from its settings, and
    // checks what it types into the beam span, which has no filter.
    bool startEngine(const QStringList &keys, const QString &typed);

    std::unique_ptr<MainWindow> w_;
    SequenceEnds ends_;
    bool fullWidth_ = false;
};

void InputMethodTest::initTestCase()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    qApp->installEventFilter(&ends_);
    w_ = std::make_unique<MainWindow>();
    QVERIFY2(startEngine({ "n", "i", "space" }, QStringLiteral("你")),
        "the pinyin engine composes nothing in the window");
}

void InputMethodTest::cleanupTestCase()
{
    w_.reset();
    qApp->removeEventFilter(&ends_);
}

bool InputMethodTest::type(const QStringList &keys)
{
    const int keysBefore = ends_.keys();
    const int commitsBefore = ends_.commits();
    QStringList arguments
        = { QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20") };
    arguments += keys;
    for (const char *end : SequenceEnds::kKeyNames)
        arguments += QString::fromLatin1(end);
    if (!run(QStringLiteral("xdotool"), arguments))
        return false;
    return QTest::qWaitFor(
        [&] { return ends_.keys() > keysBefore && ends_.commits() > commitsBefore; }, kPatience);
}

bool InputMethodTest::startEngine(const QStringList &keys, const QString &typed)
{
    QLineEdit *span = w_->box("Text2");
    span->setFocus();
    span->clear();
    // Another engine first: selecting the one already in use would keep its mode.
    if (!selectEngine(QStringLiteral("xkb:us::eng")) || !selectEngine(QStringLiteral("libpinyin")))
        return false;
    // The engine may still be on its way when the first keys come: they then pass untouched, and
    // the keys are typed again.
    return QTest::qWaitFor(
        [&] {
            span->clear();
            return type(keys) && span->text().startsWith(typed);
        },
        kPatience);
}

void InputMethodTest::addColumns()
{
    QTest::addColumn<QByteArray>("field");
    QTest::addColumn<QString>("start");
    // Sequences of keys whose results all take one of the two roads, each typed only once all
    // that the one before brought has arrived, as an engineer's keys come at the pace of typing.
    QTest::addColumn<QList<QStringList>>("steps");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<QString>("selected");
}

void InputMethodTest::typeAndCheck()
{
    QFETCH(QByteArray, field);
    QFETCH(QString, start);
    QFETCH(QList<QStringList>, steps);
    QFETCH(QString, expected);
    QFETCH(QString, selected);

    QLineEdit *box = w_->box(field.constData());
    box->setFocus();
    box->setText(start);
    for (const QStringList &keys : steps)
        QVERIFY(type(keys));
    QCOMPARE(box->text(), expected);
    QCOMPARE(box->selectedText(), selected);
    QVERIFY(w_->messages.boxes.isEmpty());
}

// The caret stands after the field's text; End, Shift+Home selects all of it.
void InputMethodTest::chineseMode_data()
{
    addColumns();
    using Steps = QList<QStringList>;
    const QStringList selectAll = { "End", "shift+Home" };
    const QStringList pinyinWord = { "n", "i", "space" };
    QTest::newRow("thickness: digits")
        << QByteArray("Texthd") << QString() << Steps { { "1", "5", "0" } } << QStringLiteral("150")
        << QString();
    // The engine types "。" for the point unless a digit typed just before it in the same run.
    QTest::newRow("dead load: 5 then .5")
        << QByteArray("Texthengz") << QStringLiteral("5") << Steps { { "period" }, { "5" } }
        << QStringLiteral("5.5") << QString();
    QTest::newRow("point load: . at the start")
        << QByteArray("Textjz") << QString() << Steps { { "period" }, { "5" } }
        << QStringLiteral(".5") << QString();
    QTest::newRow("live load: . after a Chinese commit")
        << QByteArray("Texthuoz") << QStringLiteral("512")
        << Steps { pinyinWord, { "period" }, { "3" } } << QStringLiteral("512.3") << QString();
    QTest::newRow("thickness: point refused")
        << QByteArray("Texthd") << QStringLiteral("15") << Steps { { "period" }, { "0" } }
        << QStringLiteral("150") << QString();
    QTest::newRow("cover: pinyin word refused")
        << QByteArray("Textbhc") << QStringLiteral("20") << Steps { pinyinWord }
        << QStringLiteral("20") << QString();
    // A composition begun over a selection that commits nothing leaves the selection.
    QTest::newRow("live load: Chinese committed over a selection")
        << QByteArray("Texthuoz") << QStringLiteral("3") << Steps { selectAll, pinyinWord }
        << QStringLiteral("3") << QStringLiteral("3");
    QTest::newRow("live load: composition over a selection cancelled")
        << QByteArray("Texthuoz") << QStringLiteral("3")
        << Steps { selectAll, { "n", "i", "Escape" } } << QStringLiteral("3")
        << QStringLiteral("3");
}

void InputMethodTest::chineseMode()
{
    typeAndCheck();
}

// The engineer begins a word over the selected live load and, before it is committed, clicks
// into another field.
void InputMethodTest::focusLeavesAComposition()
{
    QLineEdit *live = w_->box("Texthuoz");
    QLineEdit *point = w_->box("Textjz");
    point->setText(QStringLiteral("0"));
    live->setFocus();
    live->setText(QStringLiteral("3"));
    QVERIFY(type({ "End", "shift+Home" }));
    const int shown = ends_.compositionsShown();
    QVERIFY(run(QStringLiteral("xdotool"), { QStringLiteral("key"), QStringLiteral("n") }));
    QVERIFY(QTest::qWaitFor([&] { return ends_.compositionsShown() > shown; }, kPatience));
    clickAsUser(point);
    QVERIFY(point->hasFocus());
    QVERIFY(type({}));
    QCOMPARE(live->text(), QStringLiteral("3"));
    QCOMPARE(point->text(), QStringLiteral("0"));
}

void InputMethodTest::fullWidthMode_data()
{
    addColumns();
    using Steps = QList<QStringList>;
    QTest::newRow("dead load: full-width 5")
        << QByteArray("Texthengz") << QString() << Steps { { "5" } } << QStringLiteral("5")
        << QString();
    QTest::newRow("dead load: full-width 1.5")
        << QByteArray("Texthengz") << QString() << Steps { { "1" }, { "period" }, { "5" } }
        << QStringLiteral("1.5") << QString();
    QTest::newRow("thickness: full-width 7 over a selection")
        << QByteArray("Texthd") << QStringLiteral("150")
        << Steps { { "End", "shift+Home" }, { "7" } } << QStringLiteral("7") << QString();
}

// The engine in full-width mode, as its setting starts it, types ５ for the 5 key.
void InputMethodTest::fullWidthMode()
{
    if (!fullWidth_) {
        QVERIFY(run(QStringLiteral("gsettings"),
            { QStringLiteral("set"),
                QStringLiteral("com.github.libpinyin.ibus-libpinyin.libpinyin"),
                QStringLiteral("init-full"), QStringLiteral("true") }));
        QVERIFY2(
            startEngine({ "5" }, QStringLiteral("５")), "the engine types no full-width digit");
        fullWidth_ = true;
    }
    typeAndCheck();
}

QTEST_MAIN(InputMethodTest)
#include "input_method_test.moc"
