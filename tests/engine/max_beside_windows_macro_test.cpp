// windows.h defines max as a function-like macro unless NOMINMAX is set before it; a file that
// includes it beside the slab design must still declare and reach the design's own max, which
// keeps the first value on a tie where the macro keeps the second.
#include <cmath>

#include <gtest/gtest.h>

#include "engine/design_result.h"
#include "engine/notifier.h"

#define max(a, b) (((a) > (b)) ? (a) : (b))

#include "engine/slab_design.h"

namespace quarn {
namespace {

TEST(MaxBesideWindowsMacro, IsTheDesignsMax)
{
    EXPECT_TRUE(std::signbit((max)(-0.0f, 0.0f)));
}

} // namespace
} // namespace quarn
