// Instructions a program executes from its first one to the end of the first flush of its main
// window's picture to the screen, counted by callgrind. Unlike the time, the count hardly moves
// when other work shares the machine, so a small difference between two programs shows.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "bench/startup/paint_watch.h"

namespace quarn::startup {

// Whether valgrind can be run from this process's PATH.
bool CanCountInstructions();

// Runs program under callgrind with the environment given until the watch sees its first paint;
// nullopt when it shows none in time or callgrind wrote no count. With a folder to keep them in,
// callgrind's counts up to the first paint stay there as PROGRAM.callgrind, for
// callgrind_annotate to say where they went.
std::optional<std::uint64_t> InstructionsToFirstPaint(const std::string &program,
    const std::vector<std::string> &environment, PaintWatch &watch,
    const std::filesystem::path &keepIn = {});

} // namespace quarn::startup
