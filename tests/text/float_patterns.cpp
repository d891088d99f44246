#include "tests/text/float_patterns.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>

namespace quarn::testing {
namespace {

constexpr std::uint32_t kSignBit = 0x80000000u;

// The value and its two neighbours on each side.
void AddWithNeighbours(std::vector<std::uint32_t> &patterns, float x)
{
    constexpr float kInf = std::numeric_limits<float>::infinity();
    float below = x;
    float above = x;
    patterns.push_back(std::bit_cast<std::uint32_t>(x));
    for (int step = 0; step < 2; ++step) {
        below = std::nextafter(below, -kInf);
        above = std::nextafter(above, kInf);
        patterns.push_back(std::bit_cast<std::uint32_t>(below));
        patterns.push_back(std::bit_cast<std::uint32_t>(above));
    }
}

} // namespace

std::vector<std::uint32_t> EdgePatterns()
{
    std::vector<std::uint32_t> patterns {
        0x00000000u, // zero
        0x00000001u, // smallest subnormal
        0x00000002u, 0x00000003u, 0x000fffffu, 0x00400000u, 0x007ffffeu,
        0x007fffffu, // largest subnormal
        0x00800000u, // smallest normal
        0x7f7ffffeu,
        0x7f7fffffu, // largest finite
    };
    // 2^-149 is the smallest subnormal, 2^127 the largest power of two.
    for (int k = -149; k <= 127; ++k)
        AddWithNeighbours(patterns, std::ldexp(1.0f, k));
    for (int k = -45; k <= 38; ++k) {
        // The C library reads the decimal texts, so the nearest floats need no arithmetic here.
        const std::string power = "1e" + std::to_string(k);
        const std::string carry = "9.9999995e" + std::to_string(k - 1);
        AddWithNeighbours(patterns, std::strtof(power.c_str(), nullptr));
        AddWithNeighbours(patterns, std::strtof(carry.c_str(), nullptr));
    }
    const std::size_t positive = patterns.size();
    for (std::size_t i = 0; i < positive; ++i)
        patterns.push_back(patterns[i] | kSignBit);
    // Neighbours of the largest value and of the powers of ten at the ends run past the finite
    // range; the check skips what is not finite.
    std::sort(patterns.begin(), patterns.end());
    patterns.erase(std::unique(patterns.begin(), patterns.end()), patterns.end());
    return patterns;
}

std::vector<std::uint32_t> StrideSample(std::uint64_t stride)
{
    std::vector<std::uint32_t> patterns = EdgePatterns();
    for (std::uint64_t bits = 0; bits <= 0xffffffffu; bits += stride)
        patterns.push_back(static_cast<std::uint32_t>(bits));
    std::sort(patterns.begin(), patterns.end());
    patterns.erase(std::unique(patterns.begin(), patterns.end()), patterns.end());
    return patterns;
}

} // namespace quarn::testing
