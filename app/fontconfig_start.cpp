#include "app/fontconfig_start.h"

#include <dlfcn.h>
#include <fontconfig/fontconfig.h>

#include <system_error>

namespace quarn {

FontconfigStart::FontconfigStart()
{
    // Found in the libraries already loaded, where Qt's own link brought fontconfig in, rather
    // than linked: a library the program links itself stands early in the order in which every
    // symbol of every library is looked up at start-up, which costs more than the lookup of this
    // one name. Without fontconfig loaded there is nothing to start.
    const auto init = reinterpret_cast<decltype(&FcInit)>(dlsym(RTLD_DEFAULT, "FcInit"));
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
