// Start-up of Quarn beside two references, measured in one run: a bare Qt window, and the same
// window built the ordinary way from a Designer .ui. N launches of each, alternating, on the same
// platform; for each launch the time from creating the process to the first paint of its main
// window, and the peak resident memory until shortly after. Then, under callgrind when valgrind
// is installed, the instructions each executes up to its first paint.
//   startup [--launches=N] [--summary=FILE] [--platform=xvfb|offscreen] [--no-instructions]
//           [--keep-callgrind=FOLDER] [--quarn=PATH] [--baseline=PATH] [--designer=PATH]
// --keep-callgrind keeps callgrind's counts of each program in FOLDER, as PROGRAM.callgrind.
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bench/startup/child_process.h"
#include "bench/startup/instruction_count.h"
#include "bench/startup/log_paint_watch.h"
#include "bench/startup/temporary_folder.h"
#include "bench/startup/x_paint_watch.h"
#include "bench/startup/x_server.h"
#include "bench/summary.h"

extern char **environ;

namespace quarn::startup {
namespace {

// How long each launched program may take to show its window before the run is abandoned, and
// how long it runs on after its first paint, so that the memory it takes once on the screen (the
// first event loop turns, deferred set-up) counts too.
constexpr auto kPaintTimeout = std::chrono::seconds(20);
constexpr auto kSettle = std::chrono::milliseconds(300);

// What Quarn is held to: ahead of the ordinary build, and as close to the bare window as the
// window's own 58 controls leave room for (docs/startup-costs.md says where the rest goes).
constexpr double kPaintToBare = 1.25;
constexpr double kPaintToDesigner = 0.92;
constexpr double kInstructionsToBare = 1.34;
constexpr double kMemoryToBare = 1.19;

struct Options
{
    int launches = 20;
    std::string summary;
    std::string platform; // empty: Xvfb when it is installed, otherwise offscreen
    bool instructions = true;
    std::string keepCallgrind;
    std::string quarn = QUARN_PROGRAM;
    std::string baseline = QUARN_BASELINE;
    std::string designer = QUARN_DESIGNER;
};

bool ParseOptions(int argc, char **argv, Options &options)
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const auto value = [&arg](std::string_view flag) -> std::optional<std::string> {
            if (arg.substr(0, flag.size()) != flag)
                return std::nullopt;
            return std::string(arg.substr(flag.size()));
        };
        if (const auto n = value("--launches="))
            options.launches = std::max(1, std::atoi(n->c_str()));
        else if (const auto path = value("--summary="))
            options.summary = *path;
        else if (const auto platform = value("--platform="))
            options.platform = *platform;
        else if (const auto quarn = value("--quarn="))
            options.quarn = *quarn;
        else if (const auto baseline = value("--baseline="))
            options.baseline = *baseline;
        else if (const auto designer = value("--designer="))
            options.designer = *designer;
        else if (const auto folder = value("--keep-callgrind="))
            options.keepCallgrind = *folder;
        else if (arg == "--no-instructions")
            options.instructions = false;
        else {
            std::fprintf(stderr, "unknown argument %s\n", argv[i]);
            return false;
        }
    }
    return true;
}

// The environment of this program, without anything that would choose a display, a platform or
// Qt settings for the launched programs; both get the same, plus what the platform needs.
std::vector<std::string> LaunchEnvironment(const PaintWatch &watch, const std::string &runtimeDir)
{
    constexpr std::string_view kDropped[] = {
        "DISPLAY=", "WAYLAND_DISPLAY=", "XAUTHORITY=", "XDG_RUNTIME_DIR=", "SESSION_MANAGER=", "QT_"
    };
    std::vector<std::string> environment;
    for (char **entry = environ; *entry; ++entry) {
        const std::string_view text = *entry;
        const bool dropped = std::any_of(std::begin(kDropped), std::end(kDropped),
            [&text](std::string_view prefix) { return text.substr(0, prefix.size()) == prefix; });
        if (!dropped)
            environment.emplace_back(text);
    }
    environment.push_back("XDG_RUNTIME_DIR=" + runtimeDir);
    for (const std::string &entry : watch.Environment())
        environment.push_back(entry);
    return environment;
}

struct Launch
{
    double paintMs = 0;
    std::optional<double> mapMs;
    double peakRssMiB = 0;
};

double Milliseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

std::optional<Launch> LaunchOnce(
    const std::string &program, const std::vector<std::string> &environment, PaintWatch &watch)
{
    watch.Reset();
    std::optional<ChildProcess> child
        = ChildProcess::Spawn(program, {}, environment, watch.ReadsStderr());
    if (!child) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        return std::nullopt;
    }
    const std::optional<FirstPaint> paint
        = watch.WaitForFirstPaint(*child, child->started() + kPaintTimeout);
    if (!paint) {
        std::fprintf(stderr, "%s showed no painted window\n", program.c_str());
        return std::nullopt;
    }
    watch.Idle(*child, paint->painted + kSettle);
    Launch launch;
    launch.paintMs = Milliseconds(paint->painted - child->started());
    if (paint->mapped)
        launch.mapMs = Milliseconds(*paint->mapped - child->started());
    launch.peakRssMiB = static_cast<double>(child->TerminateAndReapPeakRssKiB()) / 1024.0;
    return launch;
}

double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Medians
{
    double paintMs;
    std::optional<double> mapMs;
    double peakRssMiB;
};

Medians MediansOf(const std::vector<Launch> &launches)
{
    std::vector<double> paint, map, rss;
    for (const Launch &launch : launches) {
        paint.push_back(launch.paintMs);
        if (launch.mapMs)
            map.push_back(*launch.mapMs);
        rss.push_back(launch.peakRssMiB);
    }
    Medians medians { Median(paint), std::nullopt, Median(rss) };
    if (map.size() == launches.size())
        medians.mapMs = Median(map);
    return medians;
}

bench::SummaryRow RatioRow(std::string measure, double quarn, double baseline, const char *unit,
    std::optional<double> target)
{
    bench::SummaryRow row;
    row.measure = std::move(measure);
    row.quarn = bench::FormatQuantity(quarn, unit);
    row.reference = bench::FormatQuantity(baseline, unit);
    row.ratio = quarn / baseline;
    if (target) {
        char text[32];
        std::snprintf(text, sizeof text, "ratio ≤ %.2f", *target);
        row.target = text;
        row.met = *row.ratio <= *target;
    }
    return row;
}

// One of the programs launched, with what was measured of it.
struct Subject
{
    const char *name;
    std::string program;
    std::vector<Launch> launches;
    std::optional<std::uint64_t> instructions;
};

// Launches every subject the given number of times, in turn; every other round runs them in the
// opposite order, so that a drift of the machine during the run weighs on all alike.
bool LaunchInTurn(std::vector<Subject> &subjects, int rounds,
    const std::vector<std::string> &environment, PaintWatch &watch)
{
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t k = 0; k < subjects.size(); ++k) {
            Subject &subject = subjects[round % 2 == 0 ? k : subjects.size() - 1 - k];
            const auto launch = LaunchOnce(subject.program, environment, watch);
            if (!launch)
                return false;
            subject.launches.push_back(*launch);
            std::printf("  %-8s first paint %7.1f ms   peak RSS %6.1f MiB\n", subject.name,
                launch->paintMs, launch->peakRssMiB);
        }
    }
    return true;
}

bool CountInstructions(std::vector<Subject> &subjects, const std::vector<std::string> &environment,
    PaintWatch &watch, const std::string &keepIn)
{
    for (Subject &subject : subjects) {
        subject.instructions
            = InstructionsToFirstPaint(subject.program, environment, watch, keepIn);
        if (!subject.instructions) {
            std::fprintf(stderr, "callgrind gave no count for %s\n", subject.program.c_str());
            return false;
        }
        std::printf("  %-8s instructions to first paint %.1f M\n", subject.name,
            static_cast<double>(*subject.instructions) / 1e6);
    }
    return true;
}

int Run(const Options &options)
{
    const std::optional<PrivateXServer> server
        = options.platform == "offscreen" ? std::nullopt : PrivateXServer::Start();
    std::unique_ptr<PaintWatch> watch;
    if (options.platform != "offscreen") {
        if (server)
            watch = XPaintWatch::Connect(server->display());
        if (!watch && options.platform == "xvfb") {
            std::fprintf(stderr, "Xvfb with the DAMAGE extension is not available\n");
            return 1;
        }
    }
    if (!watch)
        watch = std::make_unique<LogPaintWatch>();

    // A private runtime folder, so that Qt finds one and says nothing about it.
    const TemporaryFolder runtimeDir("quarn-startup");
    const std::vector<std::string> environment
        = LaunchEnvironment(*watch, runtimeDir.path().string());
    std::printf("Start-up on %s, %d launches each, alternating\n", watch->Platform().c_str(),
        options.launches);

    std::vector<Subject> subjects {
        { "quarn", options.quarn, {}, {} },
        { "bare", options.baseline, {}, {} },
        { ".ui", options.designer, {}, {} },
    };
    // One launch of each first, not counted: it brings the programs and the libraries and fonts
    // they share into the page cache.
    for (const Subject &subject : subjects)
        if (!LaunchOnce(subject.program, environment, *watch))
            return 1;
    if (!LaunchInTurn(subjects, options.launches, environment, *watch))
        return 1;
    const bool counted = options.instructions && CanCountInstructions();
    if (counted && !CountInstructions(subjects, environment, *watch, options.keepCallgrind))
        return 1;

    const Medians q = MediansOf(subjects[0].launches);
    const Medians b = MediansOf(subjects[1].launches);
    const Medians d = MediansOf(subjects[2].launches);
    const std::string on = " (" + watch->Platform() + ")";
    std::vector<bench::SummaryRow> rows {
        RatioRow(
            "start-up to first paint, bare window" + on, q.paintMs, b.paintMs, "ms", kPaintToBare),
        RatioRow("start-up to first paint, same controls from a .ui" + on, q.paintMs, d.paintMs,
            "ms", kPaintToDesigner),
    };
    if (q.mapMs && b.mapMs)
        rows.push_back(
            RatioRow("start-up to window mapped, bare window" + on, *q.mapMs, *b.mapMs, "ms", {}));
    rows.push_back(RatioRow("peak RSS at start-up, bare window" + on, q.peakRssMiB, b.peakRssMiB,
        "MiB", kMemoryToBare));
    if (counted) {
        const auto millions = [](const Subject &subject) {
            return static_cast<double>(*subject.instructions) / 1e6;
        };
        rows.push_back(RatioRow("instructions to first paint, bare window" + on,
            millions(subjects[0]), millions(subjects[1]), "M", kInstructionsToBare));
        rows.push_back(RatioRow("instructions to first paint, same controls from a .ui" + on,
            millions(subjects[0]), millions(subjects[2]), "M", {}));
    }

    std::printf("\n%s", bench::SummaryHeader().c_str());
    for (const bench::SummaryRow &row : rows)
        std::printf("%s", bench::FormatRow(row).c_str());
    if (!bench::AppendRows(options.summary, rows)) {
        std::fprintf(stderr, "cannot write the summary to %s\n", options.summary.c_str());
        return 1;
    }
    return 0;
}

} // namespace
} // namespace quarn::startup

int main(int argc, char **argv)
{
    quarn::startup::Options options;
    if (!quarn::startup::ParseOptions(argc, argv, options))
        return 2;
    return quarn::startup::Run(options);
}
