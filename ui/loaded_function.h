// A function of a library that the process has loaded already, looked up by its name instead of
// linked. Every library the program links stands early in the order in which the dynamic linker
// looks up each symbol of every library at start-up, and so makes those many lookups longer; a
// library that Qt loads anyway costs nothing looked up this way, once, when it is needed.
// On Linux only: elsewhere nothing includes it.
#pragma once

#include <dlfcn.h>

namespace quarn {

// The function of that name, or nullptr where no loaded library has one; Function is its type,
// as its own header declares it (decltype of the function).
template <typename Function> Function *LoadedFunction(const char *name)
{
    return reinterpret_cast<Function *>(dlsym(RTLD_DEFAULT, name));
}

} // namespace quarn
