#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace bserver {

// Everything a script may be told from the command line.
struct Settings {
    std::string pictures_dir = "pictures";
    size_t max_picture_bytes = 2 * 1024 * 1024;
    int max_picture_side = 1024;
    size_t max_form_bytes = 64 * 1024;
    // An open random-opponent request is offered to others for this long.
    int64_t random_wait_seconds = 120;
    // A full lobby table stays open this long after its deal so that every
    // seated player's lobby sees it full and launches.
    int64_t launch_grace_seconds = 20;
    // The next-hand report clears the hand at most once in this many seconds:
    // every device of the match sends one, a few seconds apart.
    int64_t hand_guard_seconds = 30;
    // A deck download that arrives before the deal waits this long for it.
    int deck_wait_ms = 8000;
    int free_tables_per_room = 3;
    size_t max_chat_chars = 200;
    size_t max_name_chars = 30;
};

}  // namespace bserver
