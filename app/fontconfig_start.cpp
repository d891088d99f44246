#include "app/fontconfig_start.h"

#include <fontconfig/fontconfig.h>

#include <clocale>
#include <cstdlib>
#include <string>
#include <system_error>

#include "ui/loaded_function.h"

namespace quarn {

namespace {

// Fontconfig reads the environment and, for the numbers of its configuration, the locale, while
// the application is being built, and building it changes both: QCoreApplication sets the locale
// from the environment, and Qt's X11 connection takes the desktop's startup id out of the
// environment. Both are made safe first: the locale is set here already, so that the application
// sets it again unchanged, and the startup id is moved to the end of the environment, so that
// taking it out moves none of the variables fontconfig looks up.
void SettleWhatTheApplicationChanges()
{
    std::setlocale(LC_ALL, "");
    constexpr char kStartupId[] = "DESKTOP_STARTUP_ID";
    if (const char *id = std::getenv(kStartupId)) {
        const std::string value = id;
        unsetenv(kStartupId);
        setenv(kStartupId, value.c_str(), 1);
    }
}

} // namespace

FontconfigStart::FontconfigStart()
{
    // From the fontconfig that Qt's link brought in (ui/loaded_function.h says why); without it
    // loaded there is nothing to start.
    const auto init = LoadedFunction<decltype(FcInit)>("FcInit");
    if (!init)
        return;
    SettleWhatTheApplicationChanges();
    try {
        thread_ = std::thread(init);
    } catch (const std::system_error &) {
        // No thread: the font database starts fontconfig on the main thread, as without this.
    }
}

FontconfigStart::~FontconfigStart()
{
    wait();
}

void FontconfigStart::wait()
{
    if (thread_.joinable())
        thread_.join();
}

} // namespace quarn
