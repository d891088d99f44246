// One launch of a program under measurement: started with a chosen environment, ended by us,
// reaped with its resource usage.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace quarn::startup {

using Clock = std::chrono::steady_clock;

class ChildProcess
{
public:
    // Starts program with the arguments and exactly the environment given; a program named
    // without a folder is looked for on this process's PATH. With captureStderr the child's
    // standard error comes to stderrFd(); otherwise it is discarded, like its standard output.
    // started() is taken just before the process is created.
    static std::optional<ChildProcess> Spawn(const std::string &program,
        const std::vector<std::string> &arguments, const std::vector<std::string> &environment,
        bool captureStderr);

    ChildProcess(ChildProcess &&other) noexcept;
    ChildProcess &operator=(ChildProcess &&) = delete;
    ChildProcess(const ChildProcess &) = delete;
    ~ChildProcess();

    pid_t pid() const { return pid_; }
    Clock::time_point started() const { return started_; }
    int stderrFd() const { return stderrFd_; }
    // True once the process has ended by itself (a crash or an early exit).
    bool HasExited();

    // Ends the process (SIGTERM, then SIGKILL after a grace period) and returns its peak
    // resident set size in KiB, as the kernel accounted it.
    long TerminateAndReapPeakRssKiB();

private:
    ChildProcess(pid_t pid, int stderrFd, Clock::time_point started);

    pid_t pid_ = -1;
    int stderrFd_ = -1;
    Clock::time_point started_;
    std::optional<long> peakRssKiB_; // set once reaped
};

} // namespace quarn::startup
