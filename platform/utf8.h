#pragma once
// UTF-8 as the text entry needs it: code points out of bytes (a broken
// sequence gives the replacement character and moves one byte on), and
// code points back into bytes.
#include <cstddef>
#include <string>
#include <string_view>

namespace platform::utf8 {

inline constexpr char32_t replacement = 0xFFFD;

// The code point at byte `at` and the length of its sequence.
struct Decoded {
    char32_t code_point = replacement;
    std::size_t length = 1;
};
Decoded decode(std::string_view text, std::size_t at);

void append(std::string& out, char32_t code_point);
std::size_t count(std::string_view text);

}  // namespace platform::utf8
