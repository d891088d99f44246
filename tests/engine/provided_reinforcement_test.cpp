/*
 * Feeds the provided area and ratio functions inputs they must refuse, a zero divisor or a result
 * past the 32-bit range, and checks that each message names its cause.
 */
#include "engine/provided_reinforcement.h"

#include <string>

#include <gtest/gtest.h>

namespace quarn {
namespace {

template <typename T> std::string MessageOf(const DesignResult<T> &result)
{
    // Tested first because asking a successful result for its error stops the program. An empty
    // text stands for success, matches no expected fragment and is reported as "no stop".
    return result ? std::string() : result.error().message;
}

TEST(ProvidedSteel, StopsWithAMessageNamingTheCause)
{
    struct Case
    {
        const char *name;
        std::string message;
        const char *mentions;
    };
    // The 1e-300 thickness has to stay a double: in 32 bits it would become 0 and give the
    // zero-thickness message instead. The beam depth case is 200 - 190 - 10 = 0.
    const Case cases[] = {
        { "slab bars at no spacing", MessageOf(ProvidedSlabArea(6, 0)), "实配钢筋的间距为零" },
        { "slab area beyond float range", MessageOf(ProvidedSlabArea(1e30f, 1)),
            "计算结果实配钢筋面积超出数值范围" },
        { "slab of no thickness", MessageOf(ProvidedSlabRatio(282.6f, 0, "雨逢板厚度(mm)")),
            "“雨逢板厚度(mm)”为零" },
        { "slab ratio beyond range", MessageOf(ProvidedSlabRatio(3e38f, 1e-300, "雨逢板厚度(mm)")),
            "计算结果实际配筋率超出数值范围" },
        { "beam area beyond float range", MessageOf(ProvidedBeamArea(32767, 1e18f)),
            "计算结果实配钢筋面积超出数值范围" },
        { "beam of no width", MessageOf(ProvidedBeamRatio(226.08f, 200, 25, 0)), "雨篷梁宽为零" },
        { "beam of no effective depth", MessageOf(ProvidedBeamRatio(226.08f, 200, 190, 200)),
            "梁的有效高度h-保护层厚度-10为零" },
        { "beam ratio beyond float range", MessageOf(ProvidedBeamRatio(3e38f, 200, 25, 1e-30f)),
            "计算结果实际配筋率超出数值范围" },
    };
    for (const Case &c : cases)
        EXPECT_NE(c.message.find(c.mentions), std::string::npos)
            << c.name << ": " << (c.message.empty() ? "no stop" : c.message);
}

} // namespace
} // namespace quarn
