#include "ui/main_window/tab_order.h"

#include "commands/window_fields.h"

namespace quarn::main_window {
namespace {

using enum commands::Field;

// Fields and caption fields by the names of the field table, so that a misspelt one does not
// compile; the frames and buttons by their own names.
constexpr std::string_view Name(commands::Field field)
{
    return commands::NameOf(field);
}

constexpr std::string_view Caption(std::size_t index)
{
    return commands::kCaptionNames[index];
}

// The slab inputs come first, then the Calculate button and the slab results, and only then the
// caption fields; the concentrated load sits between the captions of the two input columns.
// clang-format off
constexpr std::string_view kTabOrder[] = {
    Name(Texthengz), Name(Texthuoz), Name(Textlen), Name(Texthd), Name(Combo1), Name(Combo2),  //  0– 5
    Name(Textbhc), "Command1", Name(Text6), Name(Text7), Name(Textas), Name(Textro),          //  6–11
    Name(Textjspjl), "Command2",                                                               // 12–13
    Caption(0), Caption(1), Caption(2), Caption(3),                                            // 14–17
    Name(Textjz),                                                                              // 18
    Caption(4), Caption(5), Caption(6), Caption(7), Caption(8), Caption(9), Caption(10),       // 19–25
    Caption(11), Caption(12),                                                                  // 26–27
    "Frame1", Name(jss), "Frame2",                                                             // 28–30
    Caption(13), Caption(14), Name(Combo4), Name(Combo3), Caption(15), Name(Text2),            // 31–36
    Caption(17), Name(Text3), Caption(16), Name(Text4), Caption(18), Name(Text5),              // 37–42
    Caption(19), Name(Text8), Caption(20), Name(Text9),                                        // 43–46
    Caption(21), Caption(22), Name(Combo6), Caption(23), Name(Text10), Name(Combo7),           // 47–52
    Caption(24), Name(Combo5), Name(Combo8), Caption(25), Name(Text11),                        // 53–57
};
// clang-format on

} // namespace

std::span<const std::string_view> TabOrder()
{
    return kTabOrder;
}

} // namespace quarn::main_window
