#pragma once
// WAV sounds as clips. Every clip the game plays is a 16-bit PCM WAV file, so
// that is all this reads; anything else is refused, with a log line naming
// the file and why, and the caller stays silent in its place.
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "platform/audio.h"

namespace platform::wav {

// The most channels the window's mixer converts (SDL's audio converter).
inline constexpr int max_channels = 8;

// Null for anything but a whole 16-bit PCM WAV; `source` names the bytes in
// the log line.
AudioClipRef decode(std::span<const std::uint8_t> bytes, std::string name,
                    const std::string& source);

// The name defaults to the file's stem.
AudioClipRef load_file(const std::filesystem::path& path, std::string name = {});

}  // namespace platform::wav
