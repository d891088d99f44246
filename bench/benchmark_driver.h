// Runs the Google Benchmark cases of one program and turns their medians into summary rows.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quarn::bench {

// One row of the summary, read off the median of one benchmark (and of its reference, if any).
struct TimedRow
{
    std::string measure;
    std::string benchmark; // name of the benchmark case measuring Quarn
    std::string reference; // name of the case measuring the reference, or empty
    const char *unit; // unit the figures are shown in: "ns", "µs" or "ms"
    std::optional<double> limit; // target for the median of `benchmark`, in `unit`
};

// Runs every registered benchmark (15 repetitions unless the command line says otherwise),
// prints the usual console report, and appends the rows to the file given as --summary=FILE.
// Returns the exit status of the program.
int RunBenchmarks(int argc, char **argv, const std::vector<TimedRow> &rows);

} // namespace quarn::bench
