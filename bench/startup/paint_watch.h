// How the measuring program learns that a launched program's main window has been painted for
// the first time, from outside the program: nothing in it is changed or told.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "bench/startup/child_process.h"

namespace quarn::startup {

struct FirstPaint
{
    std::optional<Clock::time_point> mapped; // the window appeared on the screen, where known
    Clock::time_point painted; // its first picture arrived
};

class PaintWatch
{
public:
    virtual ~PaintWatch() = default;

    // Names the platform in the report: "Xvfb" or "offscreen".
    virtual std::string Platform() const = 0;
    // What the launched programs' environment adds for this platform (Qt's own variables only).
    virtual std::vector<std::string> Environment() const = 0;
    // Whether the watch reads the launched program's standard error.
    virtual bool ReadsStderr() const = 0;

    // Forgets everything about the previous launch.
    virtual void Reset() = 0;
    // Waits for the first paint of the child's main window; nullopt when the deadline passes or
    // the child ends first.
    virtual std::optional<FirstPaint> WaitForFirstPaint(
        ChildProcess &child, Clock::time_point deadline)
        = 0;
    // Keeps serving the child (reading what it sends) until the given time.
    virtual void Idle(ChildProcess &child, Clock::time_point until) = 0;
};

} // namespace quarn::startup
