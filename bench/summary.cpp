/*
 * Turns finished figures into Markdown table rows and appends them to a file that several programs
 * can share. The formatting functions only build text; AppendRows alone touches the file.
 */
#include "bench/summary.h"

#include <cstdio>
#include <fstream>

namespace quarn::bench {

namespace {

std::string Cell(const std::string &text)
{
    return text.empty() ? "—" : text;
}

} // namespace

std::string SummaryHeader()
{
    return "| Measure | Quarn | Reference | Ratio | Target | Met |\n"
           "|---|---:|---:|---:|---:|:---:|\n";
}

std::string FormatRow(const SummaryRow &row)
{
    // Stays empty without a ratio, which Cell then shows as a dash.
    char ratio[32] = "";
    if (row.ratio)
        std::snprintf(ratio, sizeof ratio, "%.2f", *row.ratio);
    const std::string met = row.met ? (*row.met ? "yes" : "NO") : "";
    return "| " + row.measure + " | " + Cell(row.quarn) + " | " + Cell(row.reference) + " | "
        + Cell(ratio) + " | " + Cell(row.target) + " | " + Cell(met) + " |\n";
}

bool AppendRows(const std::string &path, const std::vector<SummaryRow> &rows)
{
    if (path.empty())
        return true;
    std::ofstream file(path, std::ios::app);
    // The first program to write starts the table.
    if (file.tellp() == 0)
        file << SummaryHeader();
    for (const SummaryRow &row : rows)
        file << FormatRow(row);
    // If the file did not open, tellp gives -1, no header is written, and the failed stream yields
    // false here.
    return static_cast<bool>(file);
}

// The size of the value picks the decimals: 149.2 takes none, 12.34 takes one, 0.2654 takes three
// and reads 0.265.
std::string FormatQuantity(double value, const char *unit)
{
    // Three significant digits, trailing zeros kept, never an exponent: 1.00 ms, 12.3 ms, 149 ns.
    const int decimals = value >= 100 ? 0 : value >= 10 ? 1 : value >= 1 ? 2 : 3;
    char text[48];
    std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit);
    return text;
}

} // namespace quarn::bench
