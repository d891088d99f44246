// A private virtual X server (Xvfb) for the launches, so that no desktop, window manager or other
// client takes part in what is measured.
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>

namespace quarn::startup {

class PrivateXServer
{
public:
    // Starts Xvfb on a free display number; nullopt when Xvfb cannot be found or does not come up.
    static std::optional<PrivateXServer> Start();

    PrivateXServer(PrivateXServer &&other) noexcept;
    PrivateXServer &operator=(PrivateXServer &&) = delete;
    PrivateXServer(const PrivateXServer &) = delete;
    ~PrivateXServer();

    // ":N", for DISPLAY.
    const std::string &display() const { return display_; }

private:
    PrivateXServer(pid_t pid, std::string display);

    pid_t pid_ = -1;
    std::string display_;
};

} // namespace quarn::startup
