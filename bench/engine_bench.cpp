// The cost of one calculation by the window's own command, in memory, and of our exact number texts
// beside the C library's conversions on the same values.
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bench/benchmark_driver.h"
#include "commands/calculate.h"
#include "commands/memory_window.h"
#include "text/number_text.h"

namespace quarn::bench {
namespace {

// Calculate on the defaults in the window held in memory: slab design, the five slab result
// texts, the beam and the 39-line sheet, as the window's command does them, then Clear so that
// the next Calculate runs. The defaults are not over-reinforced and show no box.
void CalculateInMemory(benchmark::State &state)
{
    commands::MemoryWindow window(commands::MemoryWindow::Recording::Off);
    for (auto _ : state) {
        commands::Calculate(window);
        benchmark::DoNotOptimize(window.shown(controls::Field::jss));
        commands::Clear(window);
    }
}
BENCHMARK(CalculateInMemory);

// 64 values of the kind the fields show: the defaults' inputs and results, then loads, lengths,
// areas and ratios spread over seven decades. A power of two so the cycle costs one mask.
constexpr std::size_t kValueCount = 64;

std::vector<float> FieldValues()
{
    std::vector<float> values { 5.0f, 3.0f, 1.5f, 150.0f, 20.0f, 0.5f, 10.2f, 9.69f, 12.225f, 15.8f,
        533.2565f, 0.2357143f, 0.4266052f, 11.5f, 395.8096f, 0.24f };
    std::uint32_t seed = 12345;
    while (values.size() < kValueCount) {
        seed = seed * 1664525u + 1013904223u; // the same sequence on every run
        const float mantissa = 1.0f + static_cast<float>(seed >> 8) / 16777216.0f;
        const int decade = static_cast<int>(seed % 7) - 3;
        float scale = 1.0f;
        for (int i = 0; i < decade; ++i)
            scale *= 10.0f;
        for (int i = 0; i > decade; --i)
            scale /= 10.0f;
        values.push_back(mantissa * scale);
    }
    return values;
}

std::vector<std::string> FieldTexts()
{
    std::vector<std::string> texts;
    for (const float value : FieldValues())
        texts.push_back(quarn::FormatSingle(value));
    return texts;
}

void FormatSingle(benchmark::State &state)
{
    const std::vector<float> values = FieldValues();
    std::size_t i = 0;
    for (auto _ : state) {
        std::string text = quarn::FormatSingle(values[i]);
        benchmark::DoNotOptimize(text);
        i = (i + 1) & (kValueCount - 1);
    }
}
BENCHMARK(FormatSingle);

// The C library's nearest equivalent, producing the same kind of string.
void SnprintfG7(benchmark::State &state)
{
    const std::vector<float> values = FieldValues();
    std::size_t i = 0;
    for (auto _ : state) {
        char buffer[32];
        const int length = std::snprintf(buffer, sizeof buffer, "%.7G", values[i]);
        std::string text(buffer, static_cast<std::size_t>(length));
        benchmark::DoNotOptimize(text);
        i = (i + 1) & (kValueCount - 1);
    }
}
BENCHMARK(SnprintfG7);

void ParseSingle(benchmark::State &state)
{
    const std::vector<std::string> texts = FieldTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        const Parsed<float> value = quarn::ParseSingle(texts[i]);
        benchmark::DoNotOptimize(value);
        i = (i + 1) & (kValueCount - 1);
    }
}
BENCHMARK(ParseSingle);

void Strtof(benchmark::State &state)
{
    const std::vector<std::string> texts = FieldTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        char *end = nullptr;
        const float value = std::strtof(texts[i].c_str(), &end);
        benchmark::DoNotOptimize(value);
        benchmark::DoNotOptimize(end);
        i = (i + 1) & (kValueCount - 1);
    }
}
BENCHMARK(Strtof);

} // namespace
} // namespace quarn::bench

int main(int argc, char **argv)
{
    using quarn::bench::TimedRow;
    return quarn::bench::RunBenchmarks(argc, argv,
        {
            TimedRow { "Calculate in memory, inputs read to sheet written, then Clear",
                "CalculateInMemory", "", "µs", 10.0 },
            TimedRow {
                "FormatSingle vs snprintf(\"%.7G\")", "FormatSingle", "SnprintfG7", "ns", {} },
            TimedRow { "ParseSingle vs strtof", "ParseSingle", "Strtof", "ns", {} },
        });
}
