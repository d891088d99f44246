// The two windows under a real window manager, read back from the X server as the manager and a
// taskbar see them: the About window has no taskbar entry and cannot be minimised, and the main
// window comes back exactly where it stood. Run by under_window_manager.sh.
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <memory>

#include "tests/ui/helpers/run_command.h"
#include "tests/ui/helpers/scripted_messages.h"
#include "ui/main_window/form1.h"

using quarn::main_window::Form1;

namespace {

// Five seconds for a busy machine to map a window or a manager to act on a request.
constexpr int kPatience = 5000;

// A connection of the test's own, beside Qt's, so that nothing it asks changes what Qt sees.
class XServer
{
public:
    XServer()
        : connection_(xcb_connect(nullptr, nullptr), xcb_disconnect)
    {
        root_ = xcb_setup_roots_iterator(xcb_get_setup(connection_.get())).data->root;
    }

    bool connected() const { return xcb_connection_has_error(connection_.get()) == 0; }

    xcb_atom_t atom(const char *name) const
    {
        const auto cookie = xcb_intern_atom(connection_.get(), 0, std::strlen(name), name);
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(connection_.get(), cookie, nullptr), std::free);
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    // The atoms or windows a property of type ATOM, WINDOW or CARDINAL holds.
    QList<quint32> values(xcb_window_t window, const char *property) const
    {
        const auto cookie = xcb_get_property(
            connection_.get(), 0, window, atom(property), XCB_GET_PROPERTY_TYPE_ANY, 0, 1024);
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(connection_.get(), cookie, nullptr), std::free);
        QList<quint32> result;
        if (!reply || reply->format != 32)
            return result;
        const auto *data = static_cast<const quint32 *>(xcb_get_property_value(reply.get()));
        const int count = xcb_get_property_value_length(reply.get()) / 4;
        for (int i = 0; i < count; ++i)
            result.append(data[i]);
        return result;
    }

    bool holds(xcb_window_t window, const char *property, const char *value) const
    {
        return values(window, property).contains(atom(value));
    }

    bool viewable(xcb_window_t window) const
    {
        std::unique_ptr<xcb_get_window_attributes_reply_t, decltype(&std::free)> reply(
            xcb_get_window_attributes_reply(
                connection_.get(), xcb_get_window_attributes(connection_.get(), window), nullptr),
            std::free);
        return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    }

    // Mapped, and framed by the manager: it has told the window how wide its frame is.
    bool managed(xcb_window_t window) const
    {
        return viewable(window) && values(window, "_NET_FRAME_EXTENTS").size() == 4;
    }

    // Whether the manager lists the window among those it manages.
    bool listed(xcb_window_t window) const
    {
        return values(root_, "_NET_CLIENT_LIST").contains(window);
    }

    // Where the top-left corner of the window's client area is on the screen; (-1, -1) when the
    // window is gone.
    QPoint origin(xcb_window_t window) const
    {
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
            xcb_translate_coordinates_reply(connection_.get(),
                xcb_translate_coordinates(connection_.get(), window, root_, 0, 0), nullptr),
            std::free);
        if (!reply)
            return QPoint(-1, -1);
        return QPoint(reply->dst_x, reply->dst_y);
    }

    // A message to the manager, sent as a pager or a taskbar sends it.
    void ask(xcb_window_t window, const char *type, std::initializer_list<quint32> data) const
    {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = atom(type);
        std::copy(data.begin(), data.end(), event.data.data32);
        xcb_send_event(connection_.get(), 0, root_,
            XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
            reinterpret_cast<const char *>(&event));
        xcb_flush(connection_.get());
    }

private:
    std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> connection_;
    xcb_window_t root_ = 0;
};

constexpr quint32 kIconicState = 3; // WM_CHANGE_STATE: minimise
constexpr quint32 kAddState = 1; // _NET_WM_STATE: add
// _NET_MOVERESIZE_WINDOW: new x and y given, asked for by the user through a pager.
constexpr quint32 kMoveByUser = (1u << 8) | (1u << 9) | (2u << 12);

xcb_window_t xWindow(const QWidget *window)
{
    return static_cast<xcb_window_t>(window->winId());
}

QWidget *aboutWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == u"frmAbout" && window->isVisible())
            return window;
    return nullptr;
}

} // namespace

class WindowManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aboutWindowHasNoTaskbarEntry();
    void aboutWindowCannotBeMinimised();
    void aboutWindowOpensAtItsPlace();
    void mainWindowComesBackWhereItWas_data();
    void mainWindowComesBackWhereItWas();

private:
    // Opens the About window from the menu and waits until the manager has framed it.
    QWidget *openAbout();

    XServer x_;
    quarn::testing::ScriptedMessages messages_;
    std::unique_ptr<Form1> w_;
};

void WindowManagerTest::init()
{
    QVERIFY2(x_.connected(), "no X server");
    w_ = std::make_unique<Form1>(nullptr, &messages_);
    w_->show();
    QVERIFY(QTest::qWaitForWindowExposed(w_.get()));
    QTRY_VERIFY_WITH_TIMEOUT(x_.managed(xWindow(w_.get())), kPatience);
}

void WindowManagerTest::cleanup()
{
    for (QWidget *window : QApplication::topLevelWidgets())
        if (window->objectName() == u"frmAbout")
            delete window;
    w_.reset();
}

QWidget *WindowManagerTest::openAbout()
{
    using namespace quarn::testing;
    runCommand(*w_, Command::About, Through::MenuItem);
    QWidget *about = aboutWindow();
    if (!about)
        return nullptr;
    const bool framed = QTest::qWaitFor([&] { return x_.managed(xWindow(about)); }, kPatience);
    return framed ? about : nullptr;
}

void WindowManagerTest::aboutWindowHasNoTaskbarEntry()
{
    QWidget *about = openAbout();
    QVERIFY2(about, "the manager did not frame the About window");
    // The manager keeps the state it honours on the window; taskbars and pagers read it there.
    QVERIFY(x_.holds(xWindow(about), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_TASKBAR"));
    QVERIFY(x_.holds(xWindow(about), "_NET_WM_STATE", "_NET_WM_STATE_SKIP_PAGER"));
    // Left off the taskbar, it still gets the keyboard: Enter and Esc close it.
    QTRY_VERIFY_WITH_TIMEOUT(about->isActiveWindow(), kPatience);
}

void WindowManagerTest::aboutWindowCannotBeMinimised()
{
    QWidget *about = openAbout();
    QVERIFY2(about, "the manager did not frame the About window");
    const xcb_window_t window = xWindow(about);
    QTRY_VERIFY_WITH_TIMEOUT(!x_.values(window, "_NET_WM_ALLOWED_ACTIONS").isEmpty(), kPatience);
    QVERIFY(x_.holds(window, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_CLOSE"));
    // Openbox offers minimising for every dialog, whatever the window asks for.
    if (qEnvironmentVariable("QUARN_WINDOW_MANAGER") != u"openbox")
        QVERIFY(!x_.holds(window, "_NET_WM_ALLOWED_ACTIONS", "_NET_WM_ACTION_MINIMIZE"));

    // Asked to minimise it, as its box or a taskbar would, the window stays or comes straight
    // back. The manager handles requests in order, so once it has acted on the one sent next it
    // has also handled the first.
    x_.ask(window, "WM_CHANGE_STATE", { kIconicState });
    x_.ask(window, "_NET_WM_STATE", { kAddState, x_.atom("_NET_WM_STATE_ABOVE") });
    QTRY_VERIFY_WITH_TIMEOUT(x_.holds(window, "_NET_WM_STATE", "_NET_WM_STATE_ABOVE"), kPatience);
    QTRY_VERIFY_WITH_TIMEOUT(
        x_.viewable(window) && !x_.holds(window, "_NET_WM_STATE", "_NET_WM_STATE_HIDDEN"),
        kPatience);
    QTRY_VERIFY_WITH_TIMEOUT(about->isActiveWindow(), kPatience);
}

void WindowManagerTest::aboutWindowOpensAtItsPlace()
{
    QWidget *about = openAbout();
    QVERIFY2(about, "the manager did not frame the About window");
    // 2340 and 1935 twips from the screen's top-left corner.
    QTRY_COMPARE_WITH_TIMEOUT(x_.origin(xWindow(about)), QPoint(156, 129), kPatience);
}

void WindowManagerTest::mainWindowComesBackWhereItWas_data()
{
    QTest::addColumn<bool>("movedFirst");
    QTest::newRow("where the manager placed it") << false;
    QTest::newRow("where the user moved it") << true;
}

void WindowManagerTest::mainWindowComesBackWhereItWas()
{
    QFETCH(bool, movedFirst);
    const xcb_window_t main = xWindow(w_.get());
    if (movedFirst) {
        // Dragging the title bar: the manager moves the frame, the program is not asked.
        const QPoint before = x_.origin(main);
        x_.ask(main, "_NET_MOVERESIZE_WINDOW", { kMoveByUser, 200, 150 });
        QTRY_VERIFY_WITH_TIMEOUT(x_.origin(main) != before, kPatience);
    }
    const QPoint placed = x_.origin(main);
    // The manager tells the program where it placed or moved the window, and the user acts only
    // after that.
    QTRY_COMPARE_WITH_TIMEOUT(w_->geometry().topLeft(), placed, kPatience);

    QWidget *about = openAbout();
    QVERIFY2(about, "the manager did not frame the About window");
    QVERIFY(!x_.viewable(main));
    // A person closes the About window only after the screen has settled, when the manager has
    // let go of the hidden main window.
    QTRY_VERIFY_WITH_TIMEOUT(!x_.listed(main), kPatience);
    QTest::mouseClick(about->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    QTRY_VERIFY2_WITH_TIMEOUT(x_.managed(main),
        qPrintable(QStringLiteral("visible %1, viewable %2, extents %3, WM_STATE %4")
                       .arg(w_->isVisible())
                       .arg(x_.viewable(main))
                       .arg(x_.values(main, "_NET_FRAME_EXTENTS").size())
                       .arg(x_.values(main, "WM_STATE").value(0, 99))),
        kPatience);
    QTRY_COMPARE_WITH_TIMEOUT(x_.origin(main), placed, kPatience);
}

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
