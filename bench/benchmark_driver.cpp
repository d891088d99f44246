/*
 * Runs the registered Google Benchmark cases through a reporter that prints the usual report and
 * also keeps one time per case, in seconds. The caller's rows are then matched to those times by
 * case name, converted to each row's unit and appended to the summary file. The exit status is 2
 * for an argument nobody knows and 1 when the summary cannot be written; a missed limit is
 * recorded in its row but does not change the status.
 */
#include "bench/benchmark_driver.h"

#include <cstdio>
#include <map>
#include <string_view>

#include <benchmark/benchmark.h>

#include "bench/summary.h"

namespace quarn::bench {

namespace {

constexpr std::string_view kSummaryFlag = "--summary=";

// The console report, plus the median real time of each case in seconds. Repetitions give the
// median of the repetitions' means; a single run gives its own mean.
class MedianCollector final : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            // With repetitions the library also reports other aggregates, such as the mean and the
            // standard deviation, so the name picks out the median alone.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single = run.run_type == Run::RT_Iteration && run.repetitions <= 1;
            // The adjusted time is per iteration in the run's own unit: 250 with nanoseconds is
            // divided by 1e9 and stored as 2.5e-7. The key is the run name without the "_median"
            // suffix, so rows can use the plain case name. A failed run stores nothing and then
            // looks like one that was filtered out.
            if ((median || single) && !run.error_occurred)
                seconds_[run.run_name.str()]
                    = run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        }
    }

    std::optional<double> Seconds(const std::string &name) const
    {
        const auto it = seconds_.find(name);
        if (it == seconds_.end())
            return std::nullopt;
        return it->second;
    }

private:
    std::map<std::string, double> seconds_;
};

// Any unit other than "ns" and "µs" counts as milliseconds.
double PerSecond(std::string_view unit)
{
    if (unit == "ns")
        return 1e9;
    if (unit == "µs")
        return 1e6;
    return 1e3;
}

std::vector<SummaryRow> MakeRows(const std::vector<TimedRow> &rows, const MedianCollector &medians)
{
    std::vector<SummaryRow> summary;
    for (const TimedRow &row : rows) {
        const auto quarn = medians.Seconds(row.benchmark);
        if (!quarn)
            continue; // filtered out on the command line
        SummaryRow out;
        out.measure = row.measure;
        const double scale = PerSecond(row.unit);
        out.quarn = FormatQuantity(*quarn * scale, row.unit);
        // When the reference case has no time, the row is still written, without reference and
        // ratio. The ratio divides seconds by seconds, so the unit does not affect it.
        if (!row.reference.empty()) {
            if (const auto reference = medians.Seconds(row.reference)) {
                out.reference = FormatQuantity(*reference * scale, row.unit);
                out.ratio = *quarn / *reference;
            }
        }
        if (row.limit) {
            char target[48];
            std::snprintf(target, sizeof target, "≤ %g %s", *row.limit, row.unit);
            out.target = target;
            // The unrounded figure is compared: 9.5e-6 s in "µs" becomes 9.5, which meets a limit
            // of 10.
            out.met = *quarn * scale <= *row.limit;
        }
        summary.push_back(out);
    }
    return summary;
}

} // namespace

int RunBenchmarks(int argc, char **argv, const std::vector<TimedRow> &rows)
{
    // Defaults first, so that the same flags given on the command line override them.
    std::string repetitions = "--benchmark_repetitions=15";
    std::string aggregatesOnly = "--benchmark_report_aggregates_only=true";
    std::string summaryPath;
    // These pointers lead into the two strings above, which must therefore stay alive and
    // unchanged while the library parses them.
    std::vector<char *> args { argv[0], repetitions.data(), aggregatesOnly.data() };
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Our own flag is kept from the library, which would report it as unrecognized and end the
        // run. If it is given twice, the last one wins.
        if (arg.substr(0, kSummaryFlag.size()) == kSummaryFlag)
            summaryPath = std::string(arg.substr(kSummaryFlag.size()));
        else
            args.push_back(argv[i]);
    }
    int count = static_cast<int>(args.size());
    // Initialize removes the flags it understands and lowers count, so what remains after the
    // program name is unknown.
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;

    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    if (!AppendRows(summaryPath, MakeRows(rows, collector))) {
        std::fprintf(stderr, "cannot write the summary to %s\n", summaryPath.c_str());
        return 1;
    }
    return 0;
}

} // namespace quarn::bench
