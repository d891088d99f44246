#include "controls/tab_order.h"

namespace quarn::controls {
namespace {

using enum Field;
using enum Caption;
using enum Button;
using enum Frame;

// The slab inputs come first, then the Calculate button and the slab results, and only then the
// caption fields; the concentrated load sits between the captions of the two input columns.
// clang-format off
constexpr ControlId kTabOrder[] = {
    Texthengz, Texthuoz, Textlen, Texthd, Combo1, Combo2,                  //  0– 5
    Textbhc, Command1, Text6, Text7, Textas, Textro,                       //  6–11
    Textjspjl, Command2,                                                   // 12–13
    Text1_0, Text1_1, Text1_2, Text1_3,                                    // 14–17
    Textjz,                                                                // 18
    Text1_4, Text1_5, Text1_6, Text1_7, Text1_8, Text1_9, Text1_10,        // 19–25
    Text1_11, Text1_12,                                                    // 26–27
    Frame1, jss, Frame2,                                                   // 28–30
    Text1_13, Text1_14, Combo4, Combo3, Text1_15, Text2,                   // 31–36
    Text1_17, Text3, Text1_16, Text4, Text1_18, Text5,                     // 37–42
    Text1_19, Text8, Text1_20, Text9,                                      // 43–46
    Text1_21, Text1_22, Combo6, Text1_23, Text10, Combo7,                  // 47–52
    Text1_24, Combo5, Combo8, Text1_25, Text11,                            // 53–57
};
// clang-format on
static_assert(NamesEveryControlOnce(kTabOrder, [](ControlId id) { return id; }));

} // namespace

std::span<const ControlId> TabOrder()
{
    return kTabOrder;
}

} // namespace quarn::controls
