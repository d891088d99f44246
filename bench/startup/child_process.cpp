/*
 * Starts a program with posix_spawnp and collects its exit and peak memory together through wait4.
 * A filled peakRssKiB_ also marks the process as reaped: from then on its pid is neither waited
 * for nor signalled, because the kernel may give the number to another process. Whoever holds the
 * object owns the process and the pipe's read end, and destroying it ends both.
 */
#include "bench/startup/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <thread>
#include <utility>

namespace quarn::startup {

ChildProcess::ChildProcess(pid_t pid, int stderrFd, Clock::time_point started)
    : pid_(pid)
    , stderrFd_(stderrFd)
    , started_(started)
{ }

// The source is left with -1 for both handles, so its destructor neither ends the process nor
// closes the pipe.
ChildProcess::ChildProcess(ChildProcess &&other) noexcept
    : pid_(std::exchange(other.pid_, -1))
    , stderrFd_(std::exchange(other.stderrFd_, -1))
    , started_(other.started_)
    , peakRssKiB_(other.peakRssKiB_)
{ }

ChildProcess::~ChildProcess()
{
    if (pid_ > 0 && !peakRssKiB_)
        TerminateAndReapPeakRssKiB();
    if (stderrFd_ >= 0)
        close(stderrFd_);
}

std::optional<ChildProcess> ChildProcess::Spawn(const std::string &program,
    const std::vector<std::string> &arguments, const std::vector<std::string> &environment,
    bool captureStderr)
{
    std::vector<char *> envp;
    // The spawn call takes non-const pointers but does not write through them; they stay valid
    // because the caller's strings outlive the call.
    for (const std::string &entry : environment)
        envp.push_back(const_cast<char *>(entry.c_str()));
    envp.push_back(nullptr);
    std::vector<char *> argv { const_cast<char *>(program.c_str()) };
    for (const std::string &argument : arguments)
        argv.push_back(const_cast<char *>(argument.c_str()));
    argv.push_back(nullptr);

    int pipeFds[2] = { -1, -1 };
    // Close-on-exec keeps both pipe ends out of the new program; the copy made by dup2 on standard
    // error does not inherit the flag and stays open.
    if (captureStderr && pipe2(pipeFds, O_CLOEXEC) != 0)
        return std::nullopt;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    if (captureStderr)
        posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDERR_FILENO);
    else
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);

    pid_t pid = -1;
    const Clock::time_point started = Clock::now();
    const int status
        = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // While this process held the write end, reading would never report end of file after the
    // child had ended.
    if (captureStderr)
        close(pipeFds[1]);
    if (status != 0) {
        if (captureStderr)
            close(pipeFds[0]);
        return std::nullopt;
    }
    // Without capture the descriptor is still -1, which the destructor skips.
    return ChildProcess(pid, pipeFds[0], started);
}

bool ChildProcess::HasExited()
{
    if (peakRssKiB_)
        return true;
    int status = 0;
    rusage usage {};
    // WNOHANG returns 0 at once while the child runs. A successful call reaps it, so the usage
    // must be stored now; it cannot be asked for again.
    if (wait4(pid_, &status, WNOHANG, &usage) != pid_)
        return false;
    peakRssKiB_ = usage.ru_maxrss;
    return true;
}

long ChildProcess::TerminateAndReapPeakRssKiB()
{
    if (peakRssKiB_)
        return *peakRssKiB_;
    kill(pid_, SIGTERM);
    const Clock::time_point deadline = Clock::now() + std::chrono::seconds(5);
    while (!HasExited()) {
        if (Clock::now() > deadline) {
            // SIGKILL cannot be caught or ignored, so the wait below may block without a time
            // limit.
            kill(pid_, SIGKILL);
            int status = 0;
            rusage usage {};
            wait4(pid_, &status, 0, &usage);
            peakRssKiB_ = usage.ru_maxrss;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return *peakRssKiB_;
}

} // namespace quarn::startup
