#pragma once
// The share sheet of a desktop. There is no system sheet to hand a file to:
// the text to share (its subject, a blank line, then the text) is written as
// "shared text.txt" in the cache folder, beside the file being shared, and
// when the desktop has an opener (xdg-open on $PATH) the cache folder is
// opened in the file manager, so the player can send the files on by hand.
// Nothing else is run. The answer is ready as soon as the files are written.
#include <string>
#include <string_view>

#include "platform/pending.h"

namespace platform {
class Engine;
}

namespace platform::share {

inline constexpr std::string_view text_file = "shared text.txt";

struct Result {
    bool ok = false;
    std::string result;  // "Shared", "Saved" (no opener) or "Failed"
    std::string target;  // "cache folder", or empty on failure
};

// Shares a file of the cache folder (named relative to it, e.g. "shared
// img.png") with a subject and a text. Fails when the file is not there.
Pending<Result> share_file(Engine& engine, std::string_view cache_file, std::string_view subject,
                           std::string_view text);
// Shares a text alone.
Pending<Result> share_text(Engine& engine, std::string_view subject, std::string_view text);

}  // namespace platform::share
