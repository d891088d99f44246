// FormatSingle against the C library over the 32-bit float patterns, on every core.
//   float_format_check --stride N   every N-th pattern and the edge patterns (the test suite)
//   float_format_check --all        all 2^32 patterns (build.sh exhaustive)
// Optionally --threads T. Prints the counts and the first failures; exits 1 on any failure.
#include <algorithm>
#include <atomic>
#include <bit>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "tests/text/float_patterns.h"
#include "tests/text/format_check.h"

namespace {

using quarn::testing::FormatSingleCheck;

struct Options
{
    bool all = false;
    // Zero means not given; it gets past ReadOptions only with --all, since a step of 0 would
    // never end the loop in StrideSample.
    std::uint64_t stride = 0;
    // hardware_concurrency may return 0 when the number of cores is not known.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
};

// An unknown argument, or an option at the end without its value, gives nullopt, which main
// answers with the usage text.
std::optional<Options> ReadOptions(int argc, char **argv)
{
    Options options;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--all") {
            options.all = true;
        } else if (arg == "--stride" && hasValue) {
            options.stride = std::strtoull(argv[++i], nullptr, 10);
        } else if (arg == "--threads" && hasValue) {
            options.threads = static_cast<unsigned>(std::strtoul(argv[++i], nullptr, 10));
        } else {
            return std::nullopt;
        }
    }
    // Both sides are equal when --all and a non-zero stride are given together or when neither is,
    // so exactly one must be there. With no threads nobody would take blocks, and the progress
    // loop in main would never end.
    if (options.all == (options.stride != 0) || options.threads == 0)
        return std::nullopt;
    return options;
}

// The patterns to visit: all 2^32, or a listed sample.
class PatternSet
{
public:
    static PatternSet All() { return PatternSet({}, true); }
    static PatternSet Listed(std::vector<std::uint32_t> patterns)
    {
        return PatternSet(std::move(patterns), false);
    }

    // 2^32 does not fit in 32 bits, so the shift is done in 64.
    std::uint64_t size() const { return all_ ? std::uint64_t(1) << 32 : listed_.size(); }
    std::uint32_t operator[](std::uint64_t i) const
    {
        // In a full run the index is itself the pattern, so no list of 2^32 entries is needed.
        return all_ ? static_cast<std::uint32_t>(i) : listed_[i];
    }

private:
    PatternSet(std::vector<std::uint32_t> listed, bool all)
        : listed_(std::move(listed))
        , all_(all)
    { }
    std::vector<std::uint32_t> listed_;
    bool all_;
};

// What the threads find, shared: counts, and the first few failures word for word.
class Findings
{
public:
    // Each thread calls this once, when it has run out of blocks. The count comes separately
    // because the list of texts is capped. Texts are kept in the order the threads finish, so the
    // printed ones can differ between runs.
    void Add(std::uint64_t finite, std::vector<std::string> failures, std::uint64_t failureCount)
    {
        const std::lock_guard lock(mutex_);
        finite_ += finite;
        failureCount_ += failureCount;
        for (std::string &failure : failures)
            if (first_.size() < kKept)
                first_.push_back(std::move(failure));
    }
    // The readers take no lock, so call them only after the threads are joined.
    std::uint64_t finite() const { return finite_; }
    std::uint64_t failureCount() const { return failureCount_; }
    const std::vector<std::string> &first() const { return first_; }

private:
    static constexpr std::size_t kKept = 20;
    std::mutex mutex_;
    std::uint64_t finite_ = 0;
    std::uint64_t failureCount_ = 0;
    std::vector<std::string> first_;
};

// Threads take blocks of patterns in turn until none is left.
void CheckBlocks(const PatternSet &patterns, std::atomic<std::uint64_t> &nextBlock,
    std::uint64_t blockSize, Findings &findings)
{
    const FormatSingleCheck check;
    std::uint64_t finite = 0;
    std::uint64_t failureCount = 0;
    std::vector<std::string> failures;
    for (;;) {
        // fetch_add gives each block number to one thread. A thread stops on a number past the
        // end, so nextBlock finishes above the block count.
        const std::uint64_t begin = nextBlock.fetch_add(1) * blockSize;
        if (begin >= patterns.size())
            break;
        // The last block may be short: 2500 patterns in blocks of 1024 end with 2048 to 2499.
        const std::uint64_t end = std::min(begin + blockSize, patterns.size());
        for (std::uint64_t i = begin; i < end; ++i) {
            const float x = std::bit_cast<float>(patterns[i]);
            // Infinities and NaNs take up 2^24 patterns, so a full run counts 4278190080 finite
            // values.
            if (!std::isfinite(x))
                continue;
            ++finite;
            if (auto failure = check.Failure(x)) {
                ++failureCount;
                // Keep this cap no lower than kKept, since one thread may find all the failures;
                // the count goes on past it.
                if (failures.size() < 20)
                    failures.push_back(std::move(*failure));
            }
        }
    }
    findings.Add(finite, std::move(failures), failureCount);
}

} // namespace

int main(int argc, char **argv)
{
    const auto options = ReadOptions(argc, argv);
    if (!options) {
        std::fprintf(stderr, "usage: %s --stride N | --all [--threads T]\n", argv[0]);
        return 2;
    }
    const PatternSet patterns = options->all
        ? PatternSet::All()
        : PatternSet::Listed(quarn::testing::StrideSample(options->stride));
    // A full run has 4096 blocks; a sample uses smaller ones so that its shorter list still
    // spreads over the threads.
    const std::uint64_t blockSize = options->all ? 1u << 20 : 1u << 10;
    const std::uint64_t blocks = (patterns.size() + blockSize - 1) / blockSize;

    // The threads hold references to patterns, nextBlock and findings, so all three must outlive
    // the joins below.
    std::atomic<std::uint64_t> nextBlock = 0;
    Findings findings;
    const auto start = std::chrono::steady_clock::now();
    std::vector<std::thread> threads;
    for (unsigned t = 0; t < options->threads; ++t)
        threads.emplace_back(
            CheckBlocks, std::cref(patterns), std::ref(nextBlock), blockSize, std::ref(findings));
    if (options->all) {
        // A full run takes minutes: say how far it has got.
        for (std::uint64_t taken = 0; (taken = nextBlock.load()) < blocks;) {
            // This counts blocks handed out, not finished: 1024 of 4096 shows 25 %. The joins wait
            // for the last ones.
            std::fprintf(
                stderr, "\r%3llu %% ", static_cast<unsigned long long>(taken * 100 / blocks));
            std::this_thread::sleep_for(std::chrono::seconds(5));
        }
        std::fprintf(stderr, "\r");
    }
    for (std::thread &thread : threads)
        thread.join();
    const double seconds
        = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    for (const std::string &failure : findings.first())
        std::printf("FAIL %s\n", failure.c_str());
    std::printf(
        "%llu patterns, %llu finite values checked on %u threads in %.1f s: %llu failures\n",
        static_cast<unsigned long long>(patterns.size()),
        static_cast<unsigned long long>(findings.finite()), options->threads, seconds,
        static_cast<unsigned long long>(findings.failureCount()));
    return findings.failureCount() == 0 ? 0 : 1;
}
