// Fontconfig's own start-up, on a second thread while the application connects to the display.
// Reading fontconfig's configuration and its caches of the installed fonts is the largest single
// part of start-up and needs nothing of Qt's, yet Qt does it on the main thread when the first
// text is laid out. Where Qt finds its fonts through fontconfig (QUARN_FONTCONFIG), this starts
// it early on a thread of its own; elsewhere it does nothing.
#pragma once

#ifdef QUARN_FONTCONFIG
#include <thread>
#endif

namespace quarn {

class FontconfigStart final
{
public:
#ifdef QUARN_FONTCONFIG
    // Starts fontconfig on a new thread; when no thread can be had, Qt starts it itself later.
    FontconfigStart();
    ~FontconfigStart();
    FontconfigStart(const FontconfigStart &) = delete;
    FontconfigStart &operator=(const FontconfigStart &) = delete;

    // Returns once fontconfig has started: called before the first font is asked for, so that
    // the font database never reads the configuration a second time beside the thread.
    void wait();

private:
    std::thread thread_;
#else
    void wait() { }
#endif
};

} // namespace quarn
