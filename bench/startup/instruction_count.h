// Instructions a program executes from its first one to the end of the first flush of its main
// window's picture to the screen, counted by callgrind. Unlike the time, the count hardly moves
// when other work shares the machine, so a small difference between two programs shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bench/startup/paint_watch.h"

namespace quarn::startup {

// Whether valgrind can be run from this process's PATH.
bool CanCountInstructions();

// Runs program under callgrind with the environment given until the watch sees its first paint;
// nullopt when it shows none in time or callgrind wrote no count.
std::optional<std::uint64_t> InstructionsToFirstPaint(
    const std::string &program, const std::vector<std::string> &environment, PaintWatch &watch);

} // namespace quarn::startup
