// The one source of chance in a randomised session: every choice comes from the seed, so a seed
// replays the same session.
#pragma once

#include <cstdint>
#include <random>
#include <span>

namespace quarn::random_user {

class Dice
{
public:
    explicit Dice(std::uint64_t seed)
        : engine_(seed)
    { }

    // 0 … n−1. Reduced by hand rather than through a std distribution, whose results differ
    // between standard libraries, so that a seed means the same session everywhere.
    int below(int n) { return n <= 1 ? 0 : int(engine_() % std::uint64_t(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int p) { return below(100) < p; }
    template <typename T> const T &pick(std::span<const T> items)
    {
        return items[std::size_t(below(int(items.size())))];
    }

    // A choice among weighted alternatives: the index of the alternative chosen.
    int weighted(std::span<const int> weights)
    {
        int total = 0;
        for (int w : weights)
            total += w;
        int roll = below(total);
        for (std::size_t i = 0; i < weights.size(); ++i) {
            if (roll < weights[i])
                return int(i);
            roll -= weights[i];
        }
        return int(weights.size()) - 1;
    }

private:
    std::mt19937_64 engine_;
};

} // namespace quarn::random_user
