// The window's input fields as the engine fuzzer fills them from one byte string.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

namespace quarn::fuzz {

enum class Field : std::size_t {
    DeadLoad, // Texthengz
    LiveLoad, // Texthuoz
    Length, // Textlen
    Thickness, // Texthd
    Cover, // Textbhc
    TipLoad, // Textjz
    ConcreteGrade, // Combo1
    SteelGrade, // Combo2
    BeamWidth, // Combo3
    BeamHeight, // Combo4
    BeamSpan, // Text2
    LoadFromAbove, // Text4
    BeamCover, // Text8
    SlabBarDiameter, // Combo7
    SlabBarSpacing, // Combo6
    BeamBarCount, // Combo8
    BeamBarDiameter, // Combo5
    Count
};

inline constexpr std::size_t kFieldCount = static_cast<std::size_t>(Field::Count);

// The texts the fields show when the window opens, in the order of Field.
inline constexpr std::array<std::string_view, kFieldCount> kStartUpTexts { "5", "3", "1.5", "150",
    "20", "0.5", "C20", "HPB235", "200", "200", "2", "5", "25", "6", "100", "2", "12" };

class FieldTexts
{
public:
    // One field per line, in the order of Field: n line breaks give n + 1 fields, so a trailing
    // line break leaves the next field empty. A line edit holds no line break, so the newline is a
    // safe separator; every other byte belongs to the field. Fields after the last line keep their
    // start-up texts, so that a short input changes the first fields only; lines beyond the last
    // field are ignored.
    static FieldTexts FromInput(std::string_view input);

    const std::string &operator[](Field field) const
    {
        return texts_[static_cast<std::size_t>(field)];
    }

private:
    std::array<std::string, kFieldCount> texts_;
};

} // namespace quarn::fuzz
