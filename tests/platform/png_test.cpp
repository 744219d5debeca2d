/*
 * Takes generated pictures through encoding, decoding and files, then feeds the reader damaged,
 * foreign and oversized input. A good read yields a picture, and a failed one an error code
 * without a picture. Pictures can also be opened by their header alone, with the pixels read later
 * from the file.
 */
#include "platform/png.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/files.h"
#include "platform/services_for_tests.h"

namespace {
namespace png = platform::png;
using platform::Picture;
using png::PngError;

// Builds a picture row by row, four bytes a pixel. Pixel (2,0) becomes 74, 3, 2, 16, and pixel
// (0,0) has alpha 0 but green 3, a colour that premultiplying would lose. Values wrap at 256
// through the casts, so width and height may be large.
Picture sample(int width, int height) {
    Picture p;
    p.width = width;
    p.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Distinct values per pixel and channel, with partial transparency,
            // so a flip, a channel swap or premultiplied alpha would show.
            p.rgba.push_back(static_cast<std::uint8_t>(x * 37 + y));
            p.rgba.push_back(static_cast<std::uint8_t>(y * 11 + 3));
            p.rgba.push_back(static_cast<std::uint8_t>(x ^ y));
            p.rgba.push_back(static_cast<std::uint8_t>((x + y) % 2 ? 255 : x * 8));
        }
    return p;
}

class PngTest : public ::testing::Test {
  protected:
    void SetUp() override {
        platform::reset_services_for_tests(
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    }
};

TEST_F(PngTest, EncodeThenDecodeGivesTheSamePixels) {
    Picture original = sample(7, 5);
    auto bytes = png::encode(original);
    ASSERT_FALSE(bytes.empty());
    // The name is not part of the bytes; the caller gives it and decode() puts it on the picture.
    auto decoded = png::decode(bytes, "avatar");
    ASSERT_TRUE(decoded.ok()) << decoded.message;
    EXPECT_EQ(decoded.picture->width, 7);
    EXPECT_EQ(decoded.picture->height, 5);
    EXPECT_EQ(decoded.picture->rgba, original.rgba);
    EXPECT_EQ(decoded.picture->name, "avatar");
}

TEST_F(PngTest, FileRoundTripInTheDataFolder) {
    ASSERT_EQ(platform::files::create_folder(platform::files::Folder::data, "profilo"),
              platform::files::FileStatus::ok);
    auto path = platform::files::resolve(platform::files::Folder::data, "profilo/AvatarPhoto.png");
    ASSERT_TRUE(path);
    Picture original = sample(16, 16);
    ASSERT_TRUE(png::save_file(*path, original));
    ASSERT_TRUE(png::save_file(*path, sample(3, 2)));  // replaces the whole file
    auto loaded = png::load_file(*path);
    ASSERT_TRUE(loaded.ok()) << loaded.message;
    // The second picture is smaller than the first, 24 bytes of pixels against 1024, so anything
    // left of the old one would show.
    EXPECT_EQ(loaded.picture->rgba, sample(3, 2).rgba);

    auto missing = png::load_file(path->parent_path() / "none.png");
    EXPECT_EQ(missing.error, PngError::io_error);
    EXPECT_FALSE(missing.picture);
}

TEST_F(PngTest, GarbageAndOversizeGiveDefinedFailures) {
    auto good = png::encode(sample(8, 8));
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<long>(good.size() / 2));
    std::vector<std::uint8_t> broken = good;
    // The first 40 bytes and the last 12 stay intact. They cover the signature (8), the header
    // chunk (25) and the end chunk (12), so the picture still looks like a PNG with a valid size
    // and the failure has to come from what lies between.
    for (std::size_t i = 40; i < broken.size() - 12; ++i) broken[i] ^= 0x5a;
    std::vector<std::uint8_t> header_only(good.begin(), good.begin() + 8);
    std::string html = "<html>404 Not Found</html>";
    std::vector<std::uint8_t> text(html.begin(), html.end());

    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        PngError error;
    };
    // Without the signature the answer is not_png; with it, an incomplete or scrambled rest is
    // damaged. The too wide picture is sound in itself: encode() sets no limit on the side,
    // decode() does.
    const Case cases[] = {
        {"empty", {}, PngError::not_png},
        {"server error page", text, PngError::not_png},
        {"signature only", header_only, PngError::damaged},
        {"cut in half", cut, PngError::damaged},
        {"scrambled data", broken, PngError::damaged},
        {"too wide", png::encode(sample(png::max_side + 1, 1)), PngError::too_large},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto d = png::decode(c.bytes);
        EXPECT_EQ(d.error, c.error);
        EXPECT_FALSE(d.ok());
        EXPECT_FALSE(d.picture);
        EXPECT_FALSE(d.message.empty());
    }
    // The limit is inclusive: a side of exactly max_side is still read.
    EXPECT_TRUE(png::decode(png::encode(sample(png::max_side, 1))).ok());
}

TEST_F(PngTest, APictureFromTheServerIsHeldToAProfilePicturesSize) {
    constexpr int side = png::server_picture_max_side;
    struct Case {
        int width, height;
        bool from_server_ok;
    };
    // Width and height are each held to the limit, which itself still passes. The last case is as
    // wide as the default limit allows, yet too wide for a picture from the server.
    for (Case c : {Case{side, 1, true}, Case{side + 1, 1, false}, Case{1, side + 1, false},
                   Case{png::max_side, png::max_side / 256, false}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const auto bytes = png::encode(sample(c.width, c.height));
        // The third argument replaces the default limit for this one call.
        const auto d = png::decode(bytes, "images_profile/7", png::server_picture_max_side);
        EXPECT_EQ(d.ok(), c.from_server_ok) << d.message;
        if (!c.from_server_ok) {
            EXPECT_EQ(d.error, PngError::too_large);
        }
        // The project's own pictures keep the larger limit.
        EXPECT_TRUE(png::decode(bytes).ok());
    }
}

// A picture kept as its file: the header gives its size, the pixels come
// later, whole or scaled; what is no PNG is refused as a whole read refuses it.
TEST_F(PngTest, APictureKeptAsItsFileReadsItsPixelsWhenAsked) {
    const auto folder = platform::files::data_folder();
    std::filesystem::create_directories(folder);
    const Picture original = sample(40, 20);
    ASSERT_TRUE(png::save_file(folder / "kept.png", original));
    const auto kept = png::open_file(folder / "kept.png", "kept");
    ASSERT_TRUE(kept.ok()) << kept.message;
    EXPECT_EQ(kept.picture->width, 40);
    EXPECT_EQ(kept.picture->height, 20);
    EXPECT_EQ(kept.picture->name, "kept");
    // Empty pixels alone do not make a picture blank: one opened from its file has a size and can
    // still deliver them.
    EXPECT_TRUE(kept.picture->rgba.empty());
    EXPECT_FALSE(kept.picture->blank());

    const auto whole = png::read_pixels(*kept.picture);
    ASSERT_TRUE(whole.ok()) << whole.message;
    EXPECT_EQ(whole.picture->rgba, original.rgba);
    // With a size given, the pixels come scaled to it: 20 x 10 at four bytes each is 800 bytes.
    const auto half = png::read_pixels(*kept.picture, 20, 10);
    ASSERT_TRUE(half.ok()) << half.message;
    EXPECT_EQ(half.picture->width, 20);
    EXPECT_EQ(half.picture->rgba.size(), 20u * 10u * 4u);

    // Replaced by a picture of another size since it was opened.
    ASSERT_TRUE(png::save_file(folder / "kept.png", sample(8, 8)));
    // The kept picture still says 40 x 20 while the file now holds 8 x 8. Pixels that do not fit
    // the announced size are refused, so a caller who laid out its space from the header is not
    // handed others.
    EXPECT_EQ(png::read_pixels(*kept.picture).error, PngError::damaged);

    // The temporary stream closes at the end of the statement, so the text is on disk before
    // open_file() looks at it.
    std::ofstream(folder / "page.png") << "<html>404 Not Found</html>";
    ASSERT_TRUE(png::save_file(folder / "wide.png", sample(png::max_side + 1, 1)));
    struct Case {
        const char* file;
        PngError error;
    };
    for (Case c : {Case{"none.png", PngError::io_error}, Case{"page.png", PngError::not_png},
                   Case{"wide.png", PngError::too_large}}) {
        SCOPED_TRACE(c.file);
        const auto d = png::open_file(folder / c.file);
        EXPECT_EQ(d.error, c.error);
        EXPECT_FALSE(d.picture);
    }
}

TEST_F(PngTest, PicturesThatCannotBeEncodedGiveNothing) {
    Picture mismatched = sample(4, 4);
    // 4 x 4 pixels need 64 bytes and 63 are left, so size and data disagree.
    mismatched.rgba.pop_back();
    EXPECT_TRUE(png::encode(mismatched).empty());
    EXPECT_TRUE(png::encode(Picture{}).empty());
    auto path = platform::files::data_folder() / "x.png";
    EXPECT_FALSE(png::save_file(path, Picture{}));
    // A refused save leaves no empty file behind that a later load would trip over.
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
