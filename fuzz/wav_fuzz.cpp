// Sound files. Beyond crashes and undefined behaviour: a clip is accepted
// only as whole frames of 16-bit samples on 1 to max_channels channels, with
// no more samples than the file's bytes hold.
//
// Input: the first byte picks the form. Even: the rest is the file. Odd: the
// rest fills the fields of a RIFF file that we lay out (format, channels,
// rate, bits, the data chunk's declared and real length, a chunk before it),
// so that the reader's checks get reached past the header.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/log.h"
#include "platform/wav.h"

namespace {
using fuzz::fault;
namespace wav = platform::wav;
using Bytes = std::vector<std::uint8_t>;

struct Reader {
    const std::uint8_t* p;
    std::size_t n;
    std::uint8_t byte() {
        if (n == 0) return 0;
        --n;
        return *p++;
    }
    std::uint16_t u16() { return static_cast<std::uint16_t>(byte() | byte() << 8); }
};

void put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

Bytes built(Reader r) {
    const std::uint8_t flags = r.byte();
    const unsigned format = flags & 1 ? r.u16() : 1;
    const unsigned channels = flags & 2 ? r.u16() : 1 + r.byte() % 10;
    const std::uint32_t rate = 8000u + r.u16();
    const unsigned bits = flags & 4 ? r.byte() : 16;
    const std::size_t data_len = r.u16() % 4096;
    const std::uint32_t declared = flags & 8 ? r.u16() : static_cast<std::uint32_t>(data_len);
    Bytes b{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
    if (flags & 16) {
        const std::uint32_t extra = r.byte() % 9;
        b.insert(b.end(), {'L', 'I', 'S', 'T'});
        put32(b, extra);
        for (std::uint32_t i = 0; i < extra + (extra & 1); ++i) b.push_back(r.byte());
    }
    b.insert(b.end(), {'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, format);
    put16(b, channels);
    put32(b, rate);
    put32(b, rate * channels * 2);
    put16(b, channels * 2);
    put16(b, bits);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, declared);
    for (std::size_t i = 0; i < data_len; ++i) b.push_back(r.byte());
    return b;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::fresh_quiet_log();
    if (size == 0) return 0;
    const Bytes file =
        data[0] & 1 ? built(Reader{data + 1, size - 1}) : Bytes(data + 1, data + size);
    const auto clip = wav::decode(file, "clip", "fuzz.wav");
    if (!clip) {
        if (platform::log::lines().size() != 1) fault("a refusal without its one log line");
        return 0;
    }
    if (clip->channels < 1 || clip->channels > wav::max_channels) fault("channel count accepted");
    if (clip->sample_rate < 1) fault("sample rate accepted");
    if (clip->samples.size() % static_cast<std::size_t>(clip->channels) != 0)
        fault("a partial last frame was accepted");
    if (clip->samples.size() * 2 > file.size()) fault("more samples than bytes");
    return 0;
}
