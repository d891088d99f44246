#include "fuzz/number_grammar.h"

#include <array>
#include <cstddef>

namespace quarn::fuzz {
namespace {

// The grammar as a finite automaton: written as a transition table rather than as a hand-written
// scanner, so that it shares no structure with the parser it checks.
enum State : std::size_t {
    Start, // leading spaces
    Sign,
    Integer, // digits, no point yet
    LonePoint, // a point with no digit before it
    Fraction, // a point and at least one digit
    ExponentMark,
    ExponentSign,
    ExponentDigits,
    Trailing, // spaces after a complete number
    Dead,
    StateCount
};

enum CharClass : std::size_t { Space, PlusMinus, Digit, Point, ExponentLetter, Other, ClassCount };

CharClass Classify(unsigned char ch)
{
    if (ch == ' ')
        return Space;
    if (ch == '+' || ch == '-')
        return PlusMinus;
    if (ch >= '0' && ch <= '9')
        return Digit;
    if (ch == '.')
        return Point;
    if (ch == 'e' || ch == 'E')
        return ExponentLetter;
    return Other;
}

using Row = std::array<State, ClassCount>;

//                              Space     PlusMinus     Digit           Point      Exponent Other
constexpr std::array<Row, StateCount> kNext { {
    /* Start          */ { Start, Sign, Integer, LonePoint, Dead, Dead },
    /* Sign           */ { Dead, Dead, Integer, LonePoint, Dead, Dead },
    /* Integer        */ { Trailing, Dead, Integer, Fraction, ExponentMark, Dead },
    /* LonePoint      */ { Dead, Dead, Fraction, Dead, Dead, Dead },
    /* Fraction       */ { Trailing, Dead, Fraction, Dead, ExponentMark, Dead },
    /* ExponentMark   */ { Dead, ExponentSign, ExponentDigits, Dead, Dead, Dead },
    /* ExponentSign   */ { Dead, Dead, ExponentDigits, Dead, Dead, Dead },
    /* ExponentDigits */ { Trailing, Dead, ExponentDigits, Dead, Dead, Dead },
    /* Trailing       */ { Trailing, Dead, Dead, Dead, Dead, Dead },
    /* Dead           */ { Dead, Dead, Dead, Dead, Dead, Dead },
} };

constexpr std::array<bool, StateCount> kAccepting { false, false, true, false, true, false, false,
    true, true, false };

} // namespace

bool FollowsNumberGrammar(std::string_view text)
{
    State state = Start;
    for (const char ch : text) {
        state = kNext[state][Classify(static_cast<unsigned char>(ch))];
        if (state == Dead)
            return false;
    }
    return kAccepting[state];
}

} // namespace quarn::fuzz
