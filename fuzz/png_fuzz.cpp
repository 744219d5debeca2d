// Pictures as the game server sends them (a profile picture). Beyond crashes
// and undefined behaviour: a picture is accepted only within the server's
// side limit, with exactly its pixels' bytes, and what was accepted encodes
// and decodes again to the same pixels.
//
// Input: the first byte picks the form. Even: the rest is the file. Odd: the
// next two bytes give a small picture's width and height, and the rest is
// its pixels followed by byte edits (two bytes of position, one of value)
// laid on our own encoding of it, so that header fields, filters and
// interlacing get reached. Chunk checksums are set right before decoding in
// both forms, so that a changed byte reaches the decoder and not only its
// checksum test.
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/log.h"
#include "platform/png.h"

namespace {
using fuzz::fault;
namespace png = platform::png;

std::uint32_t crc32(const std::uint8_t* p, std::size_t n) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) c = table[(c ^ p[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

std::uint32_t be32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | p[1] << 16 | p[2] << 8 | p[3];
}

void fix_checksums(std::vector<std::uint8_t>& b) {
    std::size_t at = 8;
    while (at + 12 <= b.size()) {
        const std::uint32_t len = be32(&b[at]);
        if (len > b.size() - at - 12) return;
        const std::uint32_t c = crc32(&b[at + 4], len + 4);
        std::uint8_t* out = &b[at + 8 + len];
        out[0] = static_cast<std::uint8_t>(c >> 24);
        out[1] = static_cast<std::uint8_t>(c >> 16);
        out[2] = static_cast<std::uint8_t>(c >> 8);
        out[3] = static_cast<std::uint8_t>(c);
        at += 12 + len;
    }
}

std::vector<std::uint8_t> built(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return {};
    platform::Picture p;
    p.width = 1 + data[0] % 32;
    p.height = 1 + data[1] % 32;
    data += 2;
    size -= 2;
    const std::size_t pixel_bytes = static_cast<std::size_t>(p.width) * p.height * 4;
    p.rgba.resize(pixel_bytes);
    const std::size_t given = std::min(size, pixel_bytes);
    for (std::size_t i = 0; i < pixel_bytes; ++i)
        p.rgba[i] = given ? data[i % given] : static_cast<std::uint8_t>(i);
    std::vector<std::uint8_t> file = png::encode(p);
    if (file.empty()) fault("a whole picture could not be encoded");
    for (std::size_t i = given; i + 2 < size; i += 3)
        file[(data[i] << 8 | data[i + 1]) % file.size()] = data[i + 2];
    return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::fresh_quiet_log();
    if (size == 0) return 0;
    std::vector<std::uint8_t> file =
        data[0] & 1 ? built(data + 1, size - 1) : std::vector<std::uint8_t>(data + 1, data + size);
    fix_checksums(file);

    const png::Decoded d = png::decode(file, "images_profile/fuzz", png::server_picture_max_side);
    if (!d.ok()) {
        if (d.picture) fault("a refused picture came with pixels");
        return 0;
    }
    const platform::Picture& p = *d.picture;
    if (p.width < 1 || p.height < 1 || p.width > png::server_picture_max_side ||
        p.height > png::server_picture_max_side)
        fault("a picture outside the side limit was accepted");
    if (p.rgba.size() != static_cast<std::size_t>(p.width) * p.height * 4)
        fault("pixel bytes do not match the size");
    const png::Decoded again = png::decode(png::encode(p), {}, png::server_picture_max_side);
    if (!again.ok() || again.picture->rgba != p.rgba) fault("re-encoding changed the pixels");
    return 0;
}
