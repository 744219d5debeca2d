/*
 * Builds WAV files byte by byte in memory and checks what the decoder returns, or which reason it
 * logs when it refuses them. Small writers append little-endian numbers to a byte vector, chunk
 * bodies are framed with an id and a size, and the joined chunks are wrapped in the outer RIFF
 * header. The tests decode such bytes directly or pass them through a file on disk. The log is
 * shared state, so it is cleared before a message is looked for.
 */
#include "platform/wav.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/log.h"
#include "platform/services_for_tests.h"

namespace {
namespace wav = platform::wav;
using Bytes = std::vector<std::uint8_t>;

void put16(Bytes& b, unsigned v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xff));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xff));
}
void put32(Bytes& b, std::uint32_t v) {
    put16(b, v & 0xffff);
    put16(b, v >> 16);
}
// The declared size is separate from the body so that a test can claim more bytes than it
// supplies. An odd body gets a pad byte that the size does not count: a 3-byte body declares 3 but
// takes 8 + 4 = 12 bytes.
void chunk(Bytes& b, const char* id, const Bytes& body, std::uint32_t declared) {
    b.insert(b.end(), id, id + 4);
    put32(b, declared);
    b.insert(b.end(), body.begin(), body.end());
    if (body.size() % 2 == 1) b.push_back(0);
}
Bytes fmt(unsigned format, unsigned channels, std::uint32_t rate, unsigned bits) {
    Bytes f;
    put16(f, format);
    put16(f, channels);
    put32(f, rate);
    // Derived fields: 22050 Hz stereo at 16 bits gives 22050 * 2 * 16 / 8 = 88200 bytes per
    // second, and 4 bytes per frame.
    put32(f, rate * channels * bits / 8);
    put16(f, channels * bits / 8);
    put16(f, bits);
    return f;
}
Bytes samples(std::initializer_list<int> values) {
    Bytes d;
    // Negative samples wrap to two's complement: -300 becomes 0xFED4 and is stored as D4 FE.
    for (int v : values) put16(d, static_cast<unsigned>(static_cast<std::uint16_t>(v)));
    return d;
}
Bytes riff(const Bytes& chunks) {
    Bytes b{'R', 'I', 'F', 'F'};
    // The RIFF size leaves out the 8 bytes of id and size but counts the 4 of "WAVE".
    put32(b, static_cast<std::uint32_t>(4 + chunks.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E'});
    b.insert(b.end(), chunks.begin(), chunks.end());
    return b;
}

class WavTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder_ = platform::reset_services_for_tests(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
    std::filesystem::path folder_;
};

TEST_F(WavTest, StereoSamplesAfterOtherChunksKeepTheirOrderAndSign) {
    Bytes c;
    chunk(c, "LIST", Bytes{'a', 'b', 'c'}, 3);  // odd length: a pad byte follows
    chunk(c, "fmt ", fmt(1, 2, 22050, 16), 16);
    chunk(c, "data", samples({1, -1, 32767, -32768, 300, -300}), 12);
    const auto clip = wav::decode(riff(c), "prova", "in memory");
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "prova");
    EXPECT_EQ(clip->channels, 2);
    EXPECT_EQ(clip->sample_rate, 22050);
    EXPECT_EQ(clip->samples, (std::vector<std::int16_t>{1, -1, 32767, -32768, 300, -300}));
}

TEST_F(WavTest, AnythingButAWhole16BitPcmFileIsRefusedWithItsReason) {
    const Bytes dati = samples({5, 6});
    struct Caso {
        const char* nome;
        Bytes bytes;
        const char* motivo;
    };
    Bytes otto, virgola, prima_i_dati, corto, senza_dati, nove_canali, mezzo_frame, byte_dispari;
    chunk(otto, "fmt ", fmt(1, 1, 8000, 8), 16);
    chunk(otto, "data", dati, 4);
    chunk(virgola, "fmt ", fmt(3, 1, 8000, 16), 16);
    chunk(virgola, "data", dati, 4);
    chunk(prima_i_dati, "data", dati, 4);
    chunk(prima_i_dati, "fmt ", fmt(1, 1, 8000, 16), 16);
    chunk(corto, "fmt ", fmt(1, 1, 8000, 16), 16);
    chunk(corto, "data", dati, 400);
    chunk(senza_dati, "fmt ", fmt(1, 1, 8000, 16), 16);
    chunk(nove_canali, "fmt ", fmt(1, 9, 8000, 16), 16);
    chunk(nove_canali, "data", Bytes(18 * 4, 0), 18 * 4);
    chunk(mezzo_frame, "fmt ", fmt(1, 2, 8000, 16), 16);
    // Three samples are 6 bytes, which is one 4-byte stereo frame and half of another.
    chunk(mezzo_frame, "data", samples({1, 2, 3}), 6);
    chunk(byte_dispari, "fmt ", fmt(1, 1, 8000, 16), 16);
    // The pad byte makes 4 bytes in the file, so the refusal has to come from the declared 3.
    chunk(byte_dispari, "data", Bytes{1, 2, 3}, 3);
    const Caso casi[] = {
        {"empty", {}, "not a WAV file"},
        {"not RIFF", Bytes(44, 'x'), "not a WAV file"},
        {"8-bit", riff(otto), "not 16-bit PCM"},
        {"float", riff(virgola), "not 16-bit PCM"},
        {"samples before the format", riff(prima_i_dati), "not 16-bit PCM"},
        {"data longer than the file", riff(corto), "cut short"},
        {"no data chunk", riff(senza_dati), "no sound data"},
        {"nine channels", riff(nove_canali), "too many channels"},
        {"stereo ending after one channel", riff(mezzo_frame), "partial last frame"},
        {"odd byte count", riff(byte_dispari), "partial last frame"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // Every case uses the same file name and several share a reason, so a line left by an
        // earlier case could satisfy the check below.
        platform::log::reset();
        EXPECT_EQ(wav::decode(c.bytes, "x", "file.wav"), nullptr);
        EXPECT_TRUE(platform::log::contains(std::string("file.wav (") + c.motivo + ")"));
    }
    // The counterpart to the nine-channel case: the limit itself is still accepted. With eight
    // channels a frame is 16 bytes, so 48 bytes are three whole frames.
    Bytes otto_canali;
    chunk(otto_canali, "fmt ", fmt(1, wav::max_channels, 8000, 16), 16);
    chunk(otto_canali, "data", Bytes(16 * 3, 0), 16 * 3);
    EXPECT_NE(wav::decode(riff(otto_canali), "x", "file.wav"), nullptr);
}

TEST_F(WavTest, AFileIsNamedByItsStemUnlessNamed) {
    Bytes c;
    chunk(c, "fmt ", fmt(1, 1, 44100, 16), 16);
    chunk(c, "data", samples({7}), 2);
    const Bytes b = riff(c);
    std::filesystem::create_directories(folder_);
    const auto path = folder_ / "tik.wav";
    // The temporary stream is closed at the end of this statement, so the bytes are on disk before
    // load_file opens the path.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    const auto clip = wav::load_file(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name, "tik");
    EXPECT_EQ(clip->samples, std::vector<std::int16_t>{7});
    EXPECT_EQ(wav::load_file(path, "tik_clock")->name, "tik_clock");

    platform::log::reset();
    EXPECT_EQ(wav::load_file(folder_ / "missing.wav"), nullptr);
    EXPECT_TRUE(platform::log::contains("missing.wav (cannot be read)"));
}

}  // namespace
