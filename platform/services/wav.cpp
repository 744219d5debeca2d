/*
 * Turns 16-bit PCM WAV data into an AudioClip. load_file() reads the whole file into memory and
 * hands it to decode(), which walks the chunks in order, remembers the format and builds the clip
 * at the first data chunk. Refusals go through refuse(), which logs the source and answers null.
 */
#include "platform/wav.h"

#include <cstring>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/log.h"

namespace platform::wav {

namespace {

// The top byte is widened first, as shifting an int by 24 could reach the sign bit. Bytes 44 AC 00
// 00 give 0xAC44, or 44100.
std::uint32_t le32(const std::uint8_t* p) {
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

AudioClipRef refuse(const std::string& source, const char* why) {
    log::write("sound not loaded: " + source + " (" + why + ")");
    return nullptr;
}

}  // namespace

AudioClipRef decode(std::span<const std::uint8_t> b, std::string name, const std::string& source) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return refuse(source, "not a WAV file");
    int channels = 0, rate = 0, bits = 0, format = 0;
    std::size_t at = 12;
    // Chunks other than the format and the samples (lists, cue points) are
    // stepped over; a chunk of odd length is followed by a pad byte.
    while (at + 8 <= b.size()) {
        const std::uint32_t len = le32(&b[at + 4]);
        const std::size_t body = at + 8;
        // body never exceeds the size here, so the subtraction cannot wrap, while body + len could
        // with a 32-bit size_t.
        if (len > b.size() - body) return refuse(source, "cut short");
        if (std::memcmp(&b[at], "fmt ", 4) == 0 && len >= 16) {
            format = le16(&b[body]);
            channels = le16(&b[body + 2]);
            rate = static_cast<int>(le32(&b[body + 4]));
            bits = le16(&b[body + 14]);
        } else if (std::memcmp(&b[at], "data", 4) == 0) {
            // A data chunk before any usable format chunk finds format still 0 and is refused
            // here.
            if (format != 1 || bits != 16 || channels < 1 || rate < 1)
                return refuse(source, "not 16-bit PCM");
            if (channels > max_channels) return refuse(source, "too many channels");
            // With 2 channels a frame is 4 bytes: a length of 12 gives 6 samples, while 10 leaves
            // 2 over and is refused.
            if (len % (2u * static_cast<std::uint32_t>(channels)) != 0)
                return refuse(source, "partial last frame");
            auto clip = std::make_shared<AudioClip>();
            clip->name = std::move(name);
            clip->sample_rate = rate;
            clip->channels = channels;
            clip->samples.resize(len / 2);
            for (std::size_t i = 0; i < clip->samples.size(); ++i)
                clip->samples[i] = static_cast<std::int16_t>(le16(&b[body + 2 * i]));
            return clip;
        }
        // A chunk at 12 with length 5 has its body at 20, so the next begins at 20 + 5 + 1 = 26.
        at = body + len + (len & 1u);
    }
    return refuse(source, "no sound data");
}

AudioClipRef load_file(const std::filesystem::path& path, std::string name) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse(path.string(), "cannot be read");
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                          std::istreambuf_iterator<char>()};
    if (in.bad()) return refuse(path.string(), "cannot be read");
    // Without a name the clip takes the file's: tap.wav gives tap.
    return decode(bytes, name.empty() ? path.stem().string() : std::move(name), path.string());
}

}  // namespace platform::wav
