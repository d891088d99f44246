#include "ui/about_window/desktop_hints.h"

#include <QGuiApplication>
#include <QWidget>

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

#include "ui/loaded_function.h"
#endif

namespace quarn::about_window {

#if QT_CONFIG(xcb)
namespace {

// The calls of libxcb's the window makes, from the libxcb that Qt's X11 platform has loaded.
struct XcbCalls
{
    decltype(&xcb_intern_atom) internAtom
        = LoadedFunction<decltype(xcb_intern_atom)>("xcb_intern_atom");
    decltype(&xcb_intern_atom_reply) internAtomReply
        = LoadedFunction<decltype(xcb_intern_atom_reply)>("xcb_intern_atom_reply");
    decltype(&xcb_change_property) changeProperty
        = LoadedFunction<decltype(xcb_change_property)>("xcb_change_property");
    decltype(&xcb_flush) flush = LoadedFunction<decltype(xcb_flush)>("xcb_flush");

    bool found() const { return internAtom && internAtomReply && changeProperty && flush; }
};

xcb_atom_t InternAtom(const XcbCalls &xcb, xcb_connection_t *connection, const char *name)
{
    const auto cookie
        = xcb.internAtom(connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name);
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb.internAtomReply(connection, cookie, nullptr), std::free);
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
    const XcbCalls xcb;
    if (!xcb.found())
        return;
    xcb_connection_t *connection = x11->connection();
    const xcb_atom_t states[] = {
        InternAtom(xcb, connection, "_NET_WM_STATE_SKIP_TASKBAR"),
        InternAtom(xcb, connection, "_NET_WM_STATE_SKIP_PAGER"),
    };
    // Qt adds its own states to these when it maps the window, and keeps them.
    xcb.changeProperty(connection, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window.winId()),
        InternAtom(xcb, connection, "_NET_WM_STATE"), XCB_ATOM_ATOM, 32, std::size(states), states);
    xcb.flush(connection);
#else
    (void)window;
#endif
}

} // namespace quarn::about_window
