#include "ui/about_window/desktop_hints.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#endif

namespace quarn::about_window {

#if QT_CONFIG(xcb)
namespace {

xcb_atom_t InternAtom(xcb_connection_t *connection, const char *name)
{
    const auto cookie
        = xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), std::free);
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

} // namespace
#endif

void AskForNoTaskbarEntry(QWidget &window)
{
#if QT_CONFIG(xcb)
    // Only on a real X server: other platforms, the offscreen one among them, may offer the
    // interface without a connection behind it.
    const auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || QGuiApplication::platformName() != u"xcb" || !x11->connection())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t states[] = {
        InternAtom(connection, "_NET_WM_STATE_SKIP_TASKBAR"),
        InternAtom(connection, "_NET_WM_STATE_SKIP_PAGER"),
    };
    // Qt adds its own states to these when it maps the window, and keeps them.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE,
        static_cast<xcb_window_t>(window.winId()), InternAtom(connection, "_NET_WM_STATE"),
        XCB_ATOM_ATOM, 32, std::size(states), states);
    xcb_flush(connection);
#else
    (void)window;
#endif
}

} // namespace quarn::about_window
