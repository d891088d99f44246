#include "bench/startup/instruction_count.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "bench/startup/temporary_folder.h"

namespace quarn::startup {
namespace {

// The program runs some 50 times slower under callgrind.
constexpr auto kPaintTimeout = std::chrono::seconds(180);

// Every Qt widget window hands its painted picture to the window system through this function;
// callgrind writes the counts each time it returns and starts again from zero, so the first
// file holds exactly the count up to the first paint.
constexpr std::string_view kFlushFunction = "QBackingStore::flush*";

// How long callgrind may take to finish writing the file once the picture has reached the server.
constexpr auto kWriteTimeout = std::chrono::seconds(20);

// The count in a callgrind output file, from its last line "totals: N"; nullopt while the file is
// missing or still being written.
std::optional<std::uint64_t> ReadTotal(const std::filesystem::path &file)
{
    std::ifstream in(file);
    constexpr std::string_view kTotals = "totals: ";
    for (std::string line; std::getline(in, line);) {
        if (line.compare(0, kTotals.size(), kTotals) != 0)
            continue;
        std::uint64_t count = 0;
        const char *first = line.data() + kTotals.size();
        const auto [end, error] = std::from_chars(first, line.data() + line.size(), count);
        if (error != std::errc() || end == first)
            return std::nullopt;
        return count;
    }
    return std::nullopt;
}

} // namespace

bool CanCountInstructions()
{
    return std::system("valgrind --version >/dev/null 2>&1") == 0;
}

std::optional<std::uint64_t> InstructionsToFirstPaint(const std::string &program,
    const std::vector<std::string> &environment, PaintWatch &watch,
    const std::filesystem::path &keepIn)
{
    const TemporaryFolder dir("quarn-callgrind");
    if (dir.path().empty())
        return std::nullopt;
    const std::vector<std::string> arguments {
        "--tool=callgrind",
        "-q",
        "--callgrind-out-file=" + (dir.path() / "out.%p").string(),
        "--dump-after=" + std::string(kFlushFunction),
        program,
    };
    watch.Reset();
    std::optional<ChildProcess> child
        = ChildProcess::Spawn("valgrind", arguments, environment, watch.ReadsStderr());
    if (!child)
        return std::nullopt;
    if (!watch.WaitForFirstPaint(*child, child->started() + kPaintTimeout))
        return std::nullopt;
    // The program's own process writes "out.PID.1" as its first flush returns, which may be a
    // little after the server has the picture; a process it forks to run another program writes
    // only "out.CHILD".
    const std::filesystem::path file = dir.path() / ("out." + std::to_string(child->pid()) + ".1");
    const Clock::time_point deadline = Clock::now() + kWriteTimeout;
    std::optional<std::uint64_t> total;
    while (!(total = ReadTotal(file)) && Clock::now() < deadline)
        watch.Idle(*child, Clock::now() + std::chrono::milliseconds(100));
    if (total && !keepIn.empty()) {
        std::error_code error;
        std::filesystem::create_directories(keepIn, error);
        const std::filesystem::path kept
            = keepIn / (std::filesystem::path(program).filename().string() + ".callgrind");
        std::filesystem::copy_file(
            file, kept, std::filesystem::copy_options::overwrite_existing, error);
        if (error)
            std::fprintf(stderr, "could not keep %s: %s\n", kept.c_str(), error.message().c_str());
    }
    return total;
}

} // namespace quarn::startup
