/*
 * Filters and parses text that comes from outside. clean_field walks the text one UTF-8 sequence
 * at a time with utf8_length, so its limit counts characters and not bytes; the other functions
 * work on plain ASCII and stand alone.
 */
#include "server/game/text_rules.h"

#include <charconv>

namespace bserver {

bool is_valid_id(std::string_view id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id) {
        bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                  c == '-' || c == '_';
        if (!ok) return false;
    }
    return true;
}

namespace {

// Length of the valid UTF-8 sequence starting at text[i], or 0.
size_t utf8_length(std::string_view text, size_t i) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    // The leading bits give the length: 0xC3 >> 5 is 6, so two bytes. A continuation byte in first
    // place gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > text.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return 0;
    }
    if (n == 2 && c < 0xC2) return 0;  // overlong
    return n;
}

}  // namespace

std::string clean_field(std::string_view text, size_t max_chars, bool trim) {
    std::string out;
    out.reserve(text.size());
    size_t chars = 0;
    for (size_t i = 0; i < text.size();) {
        size_t n = utf8_length(text, i);
        if (n == 0) {
            // Skips one byte only, so that a valid sequence right after a bad byte is still found.
            ++i;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(text[i]);
        bool drop = n == 1 && (c < 0x20 || c == 0x7F || c == '#' || c == ';' || c == ',' ||
                               c == '*' || c == '\t');
        if (!drop) {
            // Dropped characters do not use up the limit, but leading blanks do, as trimming comes
            // later: " ab" with a limit of 2 gives "a".
            if (chars == max_chars) break;
            out.append(text.substr(i, n));
            ++chars;
        }
        i += n;
    }
    // Even without trimming, text made only of blanks becomes empty.
    if (!trim) return out.find_first_not_of(' ') == std::string::npos ? std::string() : out;
    size_t begin = out.find_first_not_of(' ');
    if (begin == std::string::npos) return {};
    size_t end = out.find_last_not_of(' ');
    return out.substr(begin, end - begin + 1);
}

bool parse_integer(std::string_view text, long long min, long long max, long long& out) {
    if (text.empty()) return false;
    long long value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12a" fails, as does a number too large for long long.
    // out is written only on success.
    if (ec != std::errc() || ptr != text.data() + text.size()) return false;
    if (value < min || value > max) return false;
    out = value;
    return true;
}

std::string lower_ascii(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    }
    return out;
}

}  // namespace bserver
