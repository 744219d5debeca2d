#pragma once
// What may travel in a reply field. A reply is split by "#", ";", "," and
// "*" on the device, and one extra separator makes the caller drop the whole
// reply, so no stored text may hold one.
#include <string>
#include <string_view>

namespace bserver {

// Letters, digits, "-" and "_", 1 to 64 characters: the only ids that name a
// file or a record.
bool is_valid_id(std::string_view id);

// Removes the reply separators, line breaks and other control characters,
// trims blanks, and cuts the result to at most max_chars characters (UTF-8
// aware; invalid UTF-8 bytes are dropped).
std::string clean_field(std::string_view text, size_t max_chars, bool trim = true);

// A whole decimal integer within [min, max].
bool parse_integer(std::string_view text, long long min, long long max, long long& out);

// Lower-case ASCII copy, for case-insensitive name keys.
std::string lower_ascii(std::string_view text);

}  // namespace bserver
