// The rows of the one summary table that `./build.sh bench` prints: each measurement program
// appends its rows, in Markdown, to a file named on its command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace quarn::bench {

// A measured figure of Quarn, optionally beside the same figure of a reference (the C library's
// conversions, or a bare Qt window), and the target it is held to.
struct SummaryRow
{
    std::string measure;
    std::string quarn; // median, with its unit
    std::string reference; // median of the reference, or empty
    std::optional<double> ratio; // quarn / reference
    std::string target; // for example "≤ 1.15" or "≤ 2 ms", or empty
    std::optional<bool> met;
};

// "| measure | Quarn | reference | ratio | target | met |"
std::string SummaryHeader();
std::string FormatRow(const SummaryRow &row);

// Appends the rows to the file, after the header when the file is empty; an empty path appends
// nothing. False when the file cannot be written.
bool AppendRows(const std::string &path, const std::vector<SummaryRow> &rows);

// "12.3 ms", "1.00 µs", "0.265 ms": about three significant digits, in the unit given.
std::string FormatQuantity(double value, const char *unit);

} // namespace quarn::bench
