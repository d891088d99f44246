// close_window_by_title TITLE SECONDS [PID]
// Waits up to SECONDS for a mapped X window whose title is exactly TITLE, then asks it to close
// the way a window manager does when the user clicks the close box (a WM_DELETE_WINDOW message).
// With PID it stops waiting as soon as that process has ended. Exits 0 once the message is sent,
// 1 when no such window appeared, 2 on bad usage or when the display cannot be opened.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>

namespace {

struct Atoms
{
    Atom netWmName;
    Atom utf8String;
    Atom wmProtocols;
    Atom wmDeleteWindow;
};

std::optional<std::string> textProperty(Display *display, Window window, Atom property, Atom type)
{
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0;
    unsigned long remaining = 0;
    unsigned char *data = nullptr;
    const int status = XGetWindowProperty(display, window, property, 0, 1024, False, type,
        &actualType, &actualFormat, &count, &remaining, &data);
    if (status != Success || data == nullptr)
        return std::nullopt;
    std::string text(reinterpret_cast<const char *>(data), count);
    XFree(data);
    if (actualFormat != 8)
        return std::nullopt;
    return text;
}

std::optional<std::string> title(Display *display, Window window, const Atoms &atoms)
{
    if (auto name = textProperty(display, window, atoms.netWmName, atoms.utf8String))
        return name;
    return textProperty(display, window, XA_WM_NAME, AnyPropertyType);
}

bool isViewable(Display *display, Window window)
{
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) != 0
        && attributes.map_state == IsViewable;
}

// Searches the whole tree: without a window manager the program's window is a child of the
// root, with one it sits inside the manager's frame.
std::optional<Window> findWindow(
    Display *display, Window under, const std::string &wanted, const Atoms &atoms)
{
    Window root = 0;
    Window parent = 0;
    Window *children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, under, &root, &parent, &children, &count) == 0)
        return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        const Window child = children[i];
        if (title(display, child, atoms) == wanted && isViewable(display, child))
            found = child;
        else
            found = findWindow(display, child, wanted, atoms);
    }
    if (children)
        XFree(children);
    return found;
}

void askToClose(Display *display, Window window, const Atoms &atoms)
{
    XEvent event {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atoms.wmProtocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(atoms.wmDeleteWindow);
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Whether the process still runs. One that has ended but is not yet reaped by its parent (the
// test script, busy running this helper) lingers as a zombie, state Z.
bool isRunning(long pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return false;
    const auto afterName = line.rfind(')');
    return afterName != std::string::npos && afterName + 2 < line.size()
        && line[afterName + 2] != 'Z';
}

// Windows that vanish between listing and reading are normal while a program starts.
int ignoreXErrors(Display *, XErrorEvent *)
{
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr, "usage: %s TITLE SECONDS [PID]\n", argv[0]);
        return 2;
    }
    const std::string wanted = argv[1];
    const auto deadline
        = std::chrono::steady_clock::now() + std::chrono::seconds(std::atoi(argv[2]));
    const long program = argc == 4 ? std::atol(argv[3]) : 0;

    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the X display\n");
        return 2;
    }
    XSetErrorHandler(ignoreXErrors);
    const Atoms atoms { XInternAtom(display, "_NET_WM_NAME", False),
        XInternAtom(display, "UTF8_STRING", False), XInternAtom(display, "WM_PROTOCOLS", False),
        XInternAtom(display, "WM_DELETE_WINDOW", False) };

    int result = 1;
    while (std::chrono::steady_clock::now() < deadline && (program == 0 || isRunning(program))) {
        if (auto window = findWindow(display, DefaultRootWindow(display), wanted, atoms)) {
            askToClose(display, *window, atoms);
            result = 0;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    if (result != 0)
        std::fprintf(stderr, "no mapped window titled \"%s\" appeared\n", wanted.c_str());
    XCloseDisplay(display);
    return result;
}
