// Rich text as a chat line or a server message can carry it. Beyond crashes
// and undefined behaviour: the parser looks at each character at most twice,
// writes at most one log line per text, shows no more text than it was
// given, and escaped text comes back exactly as it was, also beside a real
// sprite tag.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/log.h"
#include "platform/text.h"

namespace {
using fuzz::fault;

std::size_t shown_bytes(const std::vector<platform::TextRun>& runs) {
    std::size_t n = 0;
    for (const auto& r : runs) {
        if (r.sprite >= 0 && !r.text.empty()) fault("a sprite run carries text");
        if (r.sprite < 0 && r.text.empty()) fault("an empty text run");
        n += r.text.size();
    }
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::fresh_quiet_log();
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::uint64_t before = platform::rich_text_characters_examined();
    const auto runs = platform::parse_rich_text(text);
    if (platform::rich_text_characters_examined() - before > 2 * size + 1)
        fault("more work than the text's length allows");
    if (platform::log::lines().size() > 1) fault("more than one log line for one text");
    if (shown_bytes(runs) > size) fault("more text shown than given");

    const std::string escaped = platform::escape_rich_text(text);
    const auto plain = platform::parse_rich_text(escaped);
    if (size == 0
            ? !plain.empty()
            : plain.size() != 1 || plain[0].text != text || plain[0].bold || plain[0].has_color)
        fault("escaped text did not come back as it was");
    const auto with_emoji = platform::parse_rich_text(escaped + "<sprite=7>");
    if (with_emoji.empty() || with_emoji.back().sprite != 7 ||
        with_emoji.size() != plain.size() + 1)
        fault("a sprite after escaped text was lost");
    if (platform::log::lines().size() > 1) fault("escaped text was logged as bad tags");
    return 0;
}
