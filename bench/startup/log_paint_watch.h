// First paint on the offscreen platform, where there is no server to watch: Qt's own painting log
// (the logging category qt.widgets.painting, switched on through Qt's QT_LOGGING_RULES) reports
// each flush of a window's picture on standard error. The log itself costs a little time per
// widget painted, so on this platform a ratio above 1 overstates Quarn's cost slightly.
#pragma once

#include <string>

#include "bench/startup/paint_watch.h"

namespace quarn::startup {

class LogPaintWatch final : public PaintWatch
{
public:
    std::string Platform() const override { return "offscreen"; }
    std::vector<std::string> Environment() const override;
    bool ReadsStderr() const override { return true; }

    void Reset() override { pending_.clear(); }
    std::optional<FirstPaint> WaitForFirstPaint(
        ChildProcess &child, Clock::time_point deadline) override;
    void Idle(ChildProcess &child, Clock::time_point until) override;

private:
    // Reads what the child wrote until the deadline; true at the first line reporting a flush.
    bool ReadUntilFlush(ChildProcess &child, Clock::time_point deadline, bool stopAtFlush);

    std::string pending_; // a line read in part
};

} // namespace quarn::startup
