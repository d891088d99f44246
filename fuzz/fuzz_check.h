// How a fuzz target reports a broken promise: it prints what failed and aborts, so that
// libFuzzer keeps the input as a crash and the corpus replay fails.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace quarn::fuzz {

// The text with every byte outside printable ASCII written as \xNN, so that the report shows
// exactly what was typed.
inline std::string Escaped(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    for (const char ch : text) {
        const auto byte = static_cast<unsigned char>(ch);
        if (byte >= 0x20 && byte < 0x7f && byte != '\\') {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xf];
        }
    }
    return out;
}

// The escaped text in double quotes.
inline std::string Quoted(std::string_view text)
{
    std::string out(1, '"');
    out += Escaped(text);
    out += '"';
    return out;
}

[[noreturn]] inline void Fail(std::string_view promise, std::string_view detail)
{
    std::fprintf(stderr, "broken: %.*s\n  %.*s\n", static_cast<int>(promise.size()), promise.data(),
        static_cast<int>(detail.size()), detail.data());
    std::abort();
}

inline void Check(bool holds, std::string_view promise, std::string_view detail)
{
    if (!holds)
        Fail(promise, detail);
}

} // namespace quarn::fuzz
