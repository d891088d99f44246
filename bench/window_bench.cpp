// The main window's two result commands, end to end in an offscreen window: from the button
// click to the last field written, as the engineer's click runs them.
#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include <benchmark/benchmark.h>

#include "bench/benchmark_driver.h"
#include "ui/main_window/form1.h"
#include "ui/message_service.h"

using quarn::controls::Button;
using quarn::controls::Field;

namespace quarn::bench {
namespace {

// Answers every box at once without showing it. On the defaults no box is due, so the count
// tells the benchmark that it measured something else.
class AnsweringNothing final : public MessageService
{
public:
    commands::MessageAnswer show(
        QWidget *, const QString &, const QString &, commands::MessageButtons) override
    {
        ++shown;
        return commands::MessageAnswer::Ok;
    }
    int shown = 0;
};

// One shown main window with the defaults, focus in its first field.
class OpenWindow
{
public:
    OpenWindow()
        : window_(nullptr, &messages_)
    {
        window_.show();
        window_.activateWindow();
        (void)QTest::qWaitForWindowExposed(&window_);
        QApplication::processEvents();
    }

    // A real click: the focus moves to the button before its command runs.
    void click(quarn::controls::Button button)
    {
        QTest::mouseClick(window_.control<QAbstractButton>(button), Qt::LeftButton);
    }

    QString text(quarn::controls::Field field) const
    {
        return window_.control<QLineEdit>(field)->text();
    }
    int boxesShown() const { return messages_.shown; }

private:
    AnsweringNothing messages_;
    main_window::Form1 window_;
};

// The event loop's turn between two clicks, where the fields written by the last command are
// repainted. It runs outside the timed part.
void IdleBetweenClicks(benchmark::State &state, OpenWindow &window, quarn::controls::Button button)
{
    state.PauseTiming();
    window.click(button);
    QApplication::processEvents();
    state.ResumeTiming();
}

void CheckOutcome(
    benchmark::State &state, const OpenWindow &window, Field field, const QString &expected)
{
    if (window.boxesShown() != 0)
        state.SkipWithError("a message box was shown: the defaults no longer calculate cleanly");
    else if (window.text(field) != expected)
        state.SkipWithError("the command did not leave the expected result");
}

void CalculateCommand(benchmark::State &state)
{
    OpenWindow window;
    for (auto _ : state) {
        IdleBetweenClicks(state, window, Button::Command2); // Clear lets Calculate run again
        window.click(Button::Command1);
    }
    CheckOutcome(state, window, Field::Text6, QStringLiteral("12.225"));
}
BENCHMARK(CalculateCommand)->Unit(benchmark::kMicrosecond);

// The same, until the event loop has repainted every field the command wrote.
void CalculateCommandRepainted(benchmark::State &state)
{
    OpenWindow window;
    for (auto _ : state) {
        IdleBetweenClicks(state, window, Button::Command2);
        window.click(Button::Command1);
        QApplication::processEvents();
    }
    CheckOutcome(state, window, Field::Text6, QStringLiteral("12.225"));
}
BENCHMARK(CalculateCommandRepainted)->Unit(benchmark::kMicrosecond);

void ClearCommand(benchmark::State &state)
{
    OpenWindow window;
    for (auto _ : state) {
        IdleBetweenClicks(state, window, Button::Command1); // results to clear
        window.click(Button::Command2);
    }
    CheckOutcome(state, window, Field::Text6, QString());
}
BENCHMARK(ClearCommand)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace quarn::bench

int main(int argc, char **argv)
{
    // The window is measured without a screen, the same on every machine.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    using quarn::bench::TimedRow;
    return quarn::bench::RunBenchmarks(argc, argv,
        {
            TimedRow {
                "Calculate, click to last field written", "CalculateCommand", "", "ms", 2.0 },
            TimedRow {
                "Calculate, click to fields repainted", "CalculateCommandRepainted", "", "ms", {} },
            TimedRow { "Clear, click to last field emptied", "ClearCommand", "", "ms", {} },
        });
}
