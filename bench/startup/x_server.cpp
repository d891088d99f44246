#include "bench/startup/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <utility>
#include <vector>

extern char **environ;

namespace quarn::startup {

PrivateXServer::PrivateXServer(pid_t pid, std::string display)
    : pid_(pid)
    , display_(std::move(display))
{ }

PrivateXServer::PrivateXServer(PrivateXServer &&other) noexcept
    : pid_(std::exchange(other.pid_, -1))
    , display_(std::move(other.display_))
{ }

PrivateXServer::~PrivateXServer()
{
    if (pid_ <= 0)
        return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
}

std::optional<PrivateXServer> PrivateXServer::Start()
{
    // Xvfb writes the display number it chose to this pipe once it accepts connections.
    int fds[2];
    if (pipe(fds) != 0)
        return std::nullopt;
    fcntl(fds[0], F_SETFD, FD_CLOEXEC);
    const std::string displayFd = std::to_string(fds[1]);
    // A screen larger than either window, in the depth of a usual desktop; no TCP, no reset
    // between clients, so every launch finds the server in the same state.
    std::vector<std::string> args { "Xvfb", "-displayfd", displayFd, "-screen", "0", "1280x1024x24",
        "-nolisten", "tcp", "-noreset" };
    std::vector<char *> argv;
    for (std::string &arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int status = posix_spawnp(&pid, "Xvfb", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (status != 0) {
        close(fds[0]);
        return std::nullopt;
    }

    std::string number;
    pollfd ready { fds[0], POLLIN, 0 };
    while (poll(&ready, 1, 10'000) == 1) {
        char ch = 0;
        if (read(fds[0], &ch, 1) != 1 || ch == '\n')
            break;
        number += ch;
    }
    close(fds[0]);
    if (number.empty()) {
        PrivateXServer failed(pid, "");
        return std::nullopt;
    }
    return PrivateXServer(pid, ":" + number);
}

} // namespace quarn::startup
