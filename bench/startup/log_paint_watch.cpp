/*
 * Finds the first paint by reading the child's standard error and looking for Qt's flush message
 * line by line. Waiting and idling share one reading loop: the first stops at a flush, the second
 * keeps emptying the pipe so that the child does not block on a full one. Text after the last
 * newline stays in pending_ between calls, so Reset must come before another launch.
 */
#include "bench/startup/log_paint_watch.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>

namespace quarn::startup {

namespace {

// The line Qt writes when a top-level window's painted picture goes to the screen.
constexpr std::string_view kFlushLine = "qt.widgets.painting: Flushing QRegion";

} // namespace

std::vector<std::string> LogPaintWatch::Environment() const
{
    return { "QT_QPA_PLATFORM=offscreen", "QT_LOGGING_RULES=qt.widgets.painting.info=true" };
}

bool LogPaintWatch::ReadUntilFlush(
    ChildProcess &child, Clock::time_point deadline, bool stopAtFlush)
{
    while (Clock::now() < deadline) {
        const auto left
            = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        pollfd ready { child.stderrFd(), POLLIN, 0 };
        // Slices of at most 50 ms let an exit be noticed early: 3000 ms left gives 50, 20 gives
        // 20. The lower bound matters because poll takes a negative timeout as endless.
        const int timeout = static_cast<int>(std::clamp<long long>(left.count(), 0, 50));
        if (poll(&ready, 1, timeout) != 1) {
            if (child.HasExited())
                return false;
            continue;
        }
        char buffer[4096];
        const ssize_t n = read(child.stderrFd(), buffer, sizeof buffer);
        if (n <= 0)
            return false; // the child closed its standard error: it has ended
        pending_.append(buffer, static_cast<std::size_t>(n));
        // A read may end in mid-line, so only lines closed by a newline are tested, and the rest
        // waits for more bytes.
        for (std::size_t end; (end = pending_.find('\n')) != std::string::npos;) {
            const bool flush = pending_.compare(0, kFlushLine.size(), kFlushLine) == 0;
            pending_.erase(0, end + 1);
            if (flush && stopAtFlush)
                return true;
        }
    }
    return false;
}

std::optional<FirstPaint> LogPaintWatch::WaitForFirstPaint(
    ChildProcess &child, Clock::time_point deadline)
{
    if (!ReadUntilFlush(child, deadline, true))
        return std::nullopt;
    // The paint time is when the line was read here, slightly after the flush; the log does not
    // tell when the window was mapped.
    return FirstPaint { std::nullopt, Clock::now() };
}

void LogPaintWatch::Idle(ChildProcess &child, Clock::time_point until)
{
    ReadUntilFlush(child, until, false);
}

} // namespace quarn::startup
