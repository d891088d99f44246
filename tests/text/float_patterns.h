// Which 32-bit patterns the format check visits.
#pragma once

#include <cstdint>
#include <vector>

namespace quarn::testing {

// Zeros, subnormals, the smallest normal and the largest finite value, every power of two and
// the floats nearest every power of ten, each with its neighbours, and both signs: where the
// binary spacing changes, where the decimal exponent and so the notation change, and where
// rounding to 7 digits carries into a new exponent (9.9999995 × 10^k).
std::vector<std::uint32_t> EdgePatterns();

// Every stride-th pattern from 0 on, then the edge patterns, sorted and without repeats.
std::vector<std::uint32_t> StrideSample(std::uint64_t stride);

} // namespace quarn::testing
