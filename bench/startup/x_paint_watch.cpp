/*
 * Times a program's first visible drawing from a second X connection. Connect subscribes to the
 * root window's children and learns the event code of damage reports. Handle then keeps topLevels_
 * in step with create, map and destroy events, and gives each new window its own damage object.
 * WaitForFirstPaint and Idle both feed the queue through Handle. Reset has to come before each
 * launch, or the windows and map time of the previous one would carry over.
 */
#include "bench/startup/x_paint_watch.h"

#include <poll.h>
#include <xcb/damage.h>

#include <cstdlib>

namespace quarn::startup {

namespace {

using EventPtr = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

// Never blocks: the pointer is null when no event is queued. xcb allocates events with malloc,
// hence the deleter.
EventPtr Poll(xcb_connection_t *connection)
{
    return EventPtr(xcb_poll_for_event(connection), &std::free);
}

xcb_window_t Root(xcb_connection_t *connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

} // namespace

XPaintWatch::XPaintWatch(
    xcb_connection_t *connection, std::string display, std::uint8_t damageEvent)
    : connection_(connection)
    , display_(std::move(display))
    , damageEvent_(damageEvent)
{ }

XPaintWatch::~XPaintWatch()
{
    // Closing the connection also makes the server drop the damage objects and the event selection
    // made through it.
    xcb_disconnect(connection_);
}

std::unique_ptr<XPaintWatch> XPaintWatch::Connect(const std::string &display)
{
    xcb_connection_t *connection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns an object even on failure, so the error has to be asked for, and a
    // failed connection still has to be disconnected.
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // This reply belongs to xcb's cache for the connection and must not be freed, unlike the
    // version reply below.
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        xcb_disconnect(connection);
        return nullptr;
    }
    // The extension serves a client only after it has agreed on a version.
    std::free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));

    // Selected before any program is launched, so that the creation of its first window is not
    // missed.
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, Root(connection), XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);
    // The server assigns extension event codes at run time. With a first_event of 91, for example,
    // damage reports arrive as 91 + XCB_DAMAGE_NOTIFY. The new object now owns the connection.
    return std::unique_ptr<XPaintWatch>(
        new XPaintWatch(connection, display, damage->first_event + XCB_DAMAGE_NOTIFY));
}

std::vector<std::string> XPaintWatch::Environment() const
{
    return { "DISPLAY=" + display_, "QT_QPA_PLATFORM=xcb" };
}

void XPaintWatch::Reset()
{
    // A round trip, so that every event of the previous launch has arrived, then drop them all.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    while (Poll(connection_)) { }
    topLevels_.clear();
    mapped_.reset();
}

bool XPaintWatch::Handle(const xcb_generic_event_t &event, Clock::time_point received)
{
    // The top bit only marks events sent by another client: 147 becomes 19, MapNotify.
    const std::uint8_t type = event.response_type & 0x7f;
    if (type == XCB_CREATE_NOTIFY) {
        const auto &created = reinterpret_cast<const xcb_create_notify_event_t &>(event);
        if (created.parent != Root(connection_) || created.override_redirect)
            return false; // menus, tooltips and pop-ups are not the main window
        TopLevel window;
        window.damage = xcb_generate_id(connection_);
        // Reported once, when the window's damage first becomes non-empty: its first drawing.
        xcb_damage_create(
            connection_, window.damage, created.window, XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
        // Requests wait in a client buffer; unflushed, the server would not yet be watching this
        // window when it is drawn.
        xcb_flush(connection_);
        topLevels_[created.window] = window;
    } else if (type == XCB_MAP_NOTIFY) {
        const auto &map = reinterpret_cast<const xcb_map_notify_event_t &>(event);
        const auto it = topLevels_.find(map.window);
        if (it != topLevels_.end()) {
            it->second.mapped = true;
            // The first map of a launch is kept; later windows or a second map do not move it.
            if (!mapped_)
                mapped_ = received;
        }
    } else if (type == XCB_DESTROY_NOTIFY) {
        topLevels_.erase(reinterpret_cast<const xcb_destroy_notify_event_t &>(event).window);
    } else if (type == damageEvent_) {
        const auto &damage = reinterpret_cast<const xcb_damage_notify_event_t &>(event);
        const auto it = topLevels_.find(damage.drawable);
        if (it == topLevels_.end())
            return false;
        // The damage is not subtracted here, so it stays non-empty and this window sends no
        // further report.
        if (it->second.mapped)
            return true;
        // Drawing before the window is on the screen shows nothing: re-arm the report.
        xcb_damage_subtract(connection_, damage.damage, XCB_NONE, XCB_NONE);
        xcb_flush(connection_);
    }
    return false; // errors (a window gone before we reached it) and other events
}

bool XPaintWatch::WaitReadable(Clock::time_point deadline) const
{
    // Truncated to whole milliseconds and then clamped: 20 s left waits 50 ms, 7 ms left waits 7,
    // a deadline already past waits 0. The poll sees only the socket, not events xcb has already
    // queued, so callers empty the queue first.
    const auto left
        = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    // Short slices, so that a child that dies is noticed soon.
    const int timeout
        = static_cast<int>(std::max<long long>(0, std::min<long long>(left.count(), 50)));
    pollfd ready { xcb_get_file_descriptor(connection_), POLLIN, 0 };
    return poll(&ready, 1, timeout) == 1;
}

std::optional<FirstPaint> XPaintWatch::WaitForFirstPaint(
    ChildProcess &child, Clock::time_point deadline)
{
    while (Clock::now() < deadline) {
        // The queue is emptied before the child's exit is checked, so a paint that arrived just
        // before the exit still counts. Events behind the paint stay queued for Idle.
        while (const EventPtr event = Poll(connection_)) {
            const Clock::time_point received = Clock::now();
            if (Handle(*event, received))
                return FirstPaint { mapped_, received };
        }
        if (xcb_connection_has_error(connection_) || child.HasExited())
            return std::nullopt;
        WaitReadable(deadline);
    }
    return std::nullopt;
}

void XPaintWatch::Idle(ChildProcess &, Clock::time_point until)
{
    // Events are still handled so that the queue does not grow while the program settles; whether
    // one is a paint no longer matters.
    while (Clock::now() < until) {
        while (const EventPtr event = Poll(connection_))
            Handle(*event, Clock::now());
        WaitReadable(until);
    }
}

} // namespace quarn::startup
