// First paint seen by the X server: a second client of the server watches new top-level windows
// appear (SubstructureNotify on the root window) and asks the DAMAGE extension to report the first
// drawing into each. The program measured is an ordinary client and knows nothing of it.
#pragma once

#include <xcb/xcb.h>

#include <map>
#include <memory>

#include "bench/startup/paint_watch.h"

namespace quarn::startup {

class XPaintWatch final : public PaintWatch
{
public:
    // nullptr when the server cannot be reached or lacks DAMAGE.
    static std::unique_ptr<XPaintWatch> Connect(const std::string &display);
    ~XPaintWatch() override;

    std::string Platform() const override { return "Xvfb"; }
    std::vector<std::string> Environment() const override;
    bool ReadsStderr() const override { return false; }

    void Reset() override;
    std::optional<FirstPaint> WaitForFirstPaint(
        ChildProcess &child, Clock::time_point deadline) override;
    void Idle(ChildProcess &child, Clock::time_point until) override;

private:
    XPaintWatch(xcb_connection_t *connection, std::string display, std::uint8_t damageEvent);

    struct TopLevel
    {
        std::uint32_t damage = 0;
        bool mapped = false;
    };

    // Handles one event; returns true when it is the first paint of a mapped top-level window.
    bool Handle(const xcb_generic_event_t &event, Clock::time_point received);
    // Waits up to the deadline for the server to send something; false when nothing came.
    bool WaitReadable(Clock::time_point deadline) const;

    xcb_connection_t *connection_;
    std::string display_;
    std::uint8_t damageEvent_; // event code of DamageNotify on this server
    std::map<xcb_window_t, TopLevel> topLevels_;
    std::optional<Clock::time_point> mapped_;
};

} // namespace quarn::startup
