#include "app/fontconfig_start.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

#include "ui/loaded_function.h"

namespace quarn {

FontconfigStart::FontconfigStart()
{
    // From the fontconfig that Qt's link brought in (ui/loaded_function.h says why); without it
    // loaded there is nothing to start.
    const auto init = LoadedFunction<decltype(FcInit)>("FcInit");
    if (!init)
        return;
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
