/*
 * Decodes the picture and sound files found through the assets path functions and checks their
 * pixels and headers, not just that they exist. Pictures pass from must_load through Image to
 * ink_in, which counts red and black pixels in a rectangle, so a test can ask whether an index is
 * visible there. Sounds pass through read_wav, which fills a Wav from the chunk headers. The last
 * two tests check the paths themselves; one of them changes the environment and the asset root,
 * state the whole process shares, and clears both before it ends.
 */
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "assets/asset_paths.h"

namespace {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;
    const std::uint8_t* at(int x, int y) const {
        // Rows are packed at four bytes a pixel, so pixel (2, 1) of a picture 10 wide starts at
        // byte (1 * 10 + 2) * 4 = 48. Nothing checks the range: x must be below width and y below
        // height.
        return &rgba[(static_cast<size_t>(y) * width + x) * 4];
    }
};

bool load_png(const std::string& path, Image& out) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return false;
    // The format has to be set between the two read calls: PNG_IMAGE_SIZE and the decoder both
    // depend on it, and libpng converts grey, palette or opaque pictures to four channels because
    // of it.
    img.format = PNG_FORMAT_RGBA;
    out.width = static_cast<int>(img.width);
    out.height = static_cast<int>(img.height);
    out.rgba.resize(PNG_IMAGE_SIZE(img));
    // A row stride of 0 asks for tightly packed rows, which Image::at relies on.
    bool ok = png_image_finish_read(&img, nullptr, out.rgba.data(), 0, nullptr) != 0;
    png_image_free(&img);
    return ok && out.width > 0 && out.height > 0;
}

Image must_load(const std::string& path) {
    Image img;
    // A fatal ASSERT needs a function returning void, so a failed load is recorded here and the
    // image is still returned, with zero size if the file could not be opened.
    EXPECT_TRUE(load_png(path, img)) << path;
    return img;
}

struct Wav {
    int channels = 0;
    int rate = 0;
    int bits = 0;
    std::uint32_t data_bytes = 0;
    // Data bytes over bytes per second: 44100 Hz in stereo at 16 bits is 176400 a second, so
    // 3528000 bytes last 20 seconds. The zero defaults would make the divisor 0, so call it only
    // after read_wav has succeeded.
    double seconds() const { return data_bytes / double(rate * channels * bits / 8); }
};

// Reads n bytes, at most 4, lowest byte first: 0x44 0xAC gives 0xAC44, or 44100. The caller makes
// sure that at + n lies inside the buffer.
std::uint32_t le(const std::vector<std::uint8_t>& b, size_t at, int n) {
    std::uint32_t v = 0;
    for (int i = 0; i < n; ++i) v |= std::uint32_t(b[at + i]) << (8 * i);
    return v;
}

// Walks the RIFF chunks; false unless it is 16-bit PCM with a data chunk
// that fits in the file.
bool read_wav(const std::string& path, Wav& w) {
    std::ifstream f(path, std::ios::binary);
    std::vector<std::uint8_t> b((std::istreambuf_iterator<char>(f)), {});
    // 12 bytes of RIFF header, 24 of a plain fmt chunk and 8 of a data header make 44; the size
    // test comes first so that the fixed offsets after it are in range.
    if (b.size() < 44 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
        std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
        return false;
    bool have_fmt = false;
    for (size_t at = 12; at + 8 <= b.size();) {
        std::string id(b.begin() + at, b.begin() + at + 4);
        std::uint32_t size = le(b, at + 4, 4);
        // Offsets count from the chunk id, so the body starts at 8 and the bit depth at 22 ends at
        // byte 24.
        if (id == "fmt " && at + 24 <= b.size()) {
            if (le(b, at + 8, 2) != 1) return false;  // PCM
            w.channels = int(le(b, at + 10, 2));
            w.rate = int(le(b, at + 12, 4));
            w.bits = int(le(b, at + 22, 2));
            have_fmt = true;
        } else if (id == "data") {
            w.data_bytes = size;
            // The first data chunk decides the result, so a fmt chunk that comes after it is too
            // late.
            return have_fmt && w.bits == 16 && w.channels >= 1 && w.rate >= 8000 && size > 0 &&
                   at + 8 + size <= b.size();
        }
        // Chunks are padded to an even length that size does not include: a 5-byte body moves on
        // by 8 + 5 + 1 = 14.
        at += 8 + size + (size & 1);
    }
    return false;
}

// Red needs more than 150 in the first channel and black less than 80, so no pixel counts as both;
// a blended edge such as (120, 20, 20) counts as neither.
bool is_red(const std::uint8_t* p) {
    return p[3] > 200 && p[0] > 150 && p[1] < 90 && p[2] < 90;
}
bool is_black(const std::uint8_t* p) {
    return p[3] > 200 && p[0] < 80 && p[1] < 80 && p[2] < 80;
}

struct Ink {
    int red = 0;
    int black = 0;
};

// The right and bottom edges are exclusive, so neighbouring bands share no pixels and an empty
// rectangle counts 0. The rectangle must lie inside the image.
Ink ink_in(const Image& img, int x0, int y0, int x1, int y1) {
    Ink ink;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            ink.red += is_red(img.at(x, y));
            ink.black += is_black(img.at(x, y));
        }
    return ink;
}

}  // namespace

TEST(GeneratedAssets, EveryPictureDecodesAndCardsShareOneSize) {
    Image first = must_load(assets::card_face_path(0));
    for (int i = 0; i < 54; ++i) {
        Image face = must_load(assets::card_face_path(i));
        EXPECT_EQ(face.width, first.width) << i;
        EXPECT_EQ(face.height, first.height) << i;
    }
    for (const char* colore : {"rosso", "blue"}) {
        Image back = must_load(assets::card_back_path(colore));
        EXPECT_EQ(back.width, first.width) << colore;
        EXPECT_EQ(back.height, first.height) << colore;
    }
    // A table card is about 1.45 times as high as it is wide.
    EXPECT_NEAR(double(first.height) / first.width, 1.452, 0.01);
    for (int i = 0; i < 11; ++i) {
        Image wood = must_load(assets::wood_background_path(i));
        EXPECT_LT(wood.width, wood.height) << "portrait background " << i;
    }
}

TEST(GeneratedAssets, EverySoundIsPcmAndMusicLoopsLongEnough) {
    for (std::string_view name : assets::sound_names()) {
        Wav w;
        EXPECT_TRUE(read_wav(assets::sound_path(name), w)) << name;
    }
    for (const std::string& music : {assets::table_music_path(), assets::menu_music_path()}) {
        Wav w;
        // Fatal, because seconds() divides by values that only a successful read fills in.
        ASSERT_TRUE(read_wav(music, w)) << music;
        EXPECT_GE(w.seconds(), 20.0) << music;
        EXPECT_LE(w.seconds(), 40.0) << music;
    }
}

TEST(GeneratedAssets, CornersAreRedForQuadriAndCuoriAndBlackForFioriAndPicche) {
    for (int i = 0; i < 52; ++i) {
        Image face = must_load(assets::card_face_path(i));
        const int cw = face.width / 5, ch = face.height / 4;
        // Faces go through the four suits value by value, so i % 4 is the suit: face 26 gives 2,
        // cuori, which is red.
        const bool red_suit = i % 4 == 1 || i % 4 == 2;
        const Ink corners[] = {
            ink_in(face, 0, 0, cw, ch),
            ink_in(face, face.width - cw, face.height - ch, face.width, face.height)};
        for (const Ink& ink : corners) {
            if (red_suit) {
                EXPECT_GT(ink.red, 100) << "face " << i;
                EXPECT_EQ(ink.black, 0) << "face " << i;
            } else {
                EXPECT_GT(ink.black, 100) << "face " << i;
                EXPECT_EQ(ink.red, 0) << "face " << i;
            }
        }
    }
}

// What shows of a card under the next one: in a meld the top sixth (the
// next card overlaps the rest, a meld to the right covers all but the left
// quarter), in the hand the left fifth. Each band holds value and suit: the
// value at the left and the suit beside it at the top, the suit again under
// the value at the left; and the meld's band alone tells the 52 faces apart.
TEST(GeneratedAssets, TheIndexShowsValueAndSuitInTheBandsAMeldAndTheHandLeave) {
    std::set<std::vector<std::uint8_t>> bande;
    for (int i = 0; i < 54; ++i) {
        Image face = must_load(assets::card_face_path(i));
        const int w = face.width, h = face.height;
        auto inchiostro = [&](int x0, int y0, int x1, int y1) {
            const Ink k = ink_in(face, x0, y0, x1, y1);
            return k.red + k.black;
        };
        // Meld band: the value in its left half, the suit (a joker's star)
        // in its right half.
        EXPECT_GT(inchiostro(0, 0, w / 8, h / 6), 150) << "value, face " << i;
        // Skipping 4 columns keeps ink of the value that just crosses the middle from passing for
        // the suit.
        EXPECT_GT(inchiostro(w / 8 + 4, 0, w / 4, h / 6), 150) << "suit beside, face " << i;
        // Hand band: under the value, within the left fifth.
        EXPECT_GT(inchiostro(0, h / 8, w / 5, h / 5), 150) << "suit below, face " << i;
        if (i >= 52) continue;
        // Pixels are reduced to red, black or other before comparing, so two faces that differ
        // only in shading count as the same.
        std::vector<std::uint8_t> banda;
        for (int y = 0; y < h / 6; ++y)
            for (int x = 0; x < w / 4; ++x) {
                const std::uint8_t* p = face.at(x, y);
                banda.push_back(is_red(p) ? 2 : is_black(p) ? 1 : 0);
            }
        EXPECT_TRUE(bande.insert(banda).second) << "face " << i << " reads as another";
    }
}

TEST(GeneratedAssets, FacesJokersAndBacksAreAllDistinct) {
    std::set<std::vector<std::uint8_t>> seen;
    for (int i = 0; i < 54; ++i)
        EXPECT_TRUE(seen.insert(must_load(assets::card_face_path(i)).rgba).second) << "face " << i;
    Image jolly1 = must_load(assets::card_face_path(52));
    Image jolly2 = must_load(assets::card_face_path(53));
    Ink ink1 = ink_in(jolly1, 0, 0, jolly1.width, jolly1.height);
    Ink ink2 = ink_in(jolly2, 0, 0, jolly2.width, jolly2.height);
    EXPECT_GT(ink1.red, ink1.black);
    EXPECT_GT(ink2.black, ink2.red);

    Image rosso = must_load(assets::card_back_path("rosso"));
    Image blue = must_load(assets::card_back_path("blue"));
    const std::uint8_t* r = rosso.at(rosso.width / 4, rosso.height / 4);
    const std::uint8_t* b = blue.at(blue.width / 4, blue.height / 4);
    EXPECT_GT(r[0], r[2]) << "red back";
    EXPECT_GT(b[2], b[0]) << "blue back";
    // Only neighbours are compared; equal pictures further apart would go unnoticed.
    for (int i = 1; i < 11; ++i)
        EXPECT_NE(must_load(assets::wood_background_path(i)).rgba,
                  must_load(assets::wood_background_path(i - 1)).rgba)
            << "wood " << i;
}

TEST(AssetPaths, RootComesFromSetterThenEnvironmentThenBuild) {
    const std::string built = assets::asset_root();
    ::setenv("BURRACO_ASSETS", "/from/env", 1);
    // The root was already asked for above, so this also shows that the variable is read at each
    // call and not kept from the first one.
    EXPECT_EQ(assets::card_face_path(7), "/from/env/cards/face_07.png");
    // The variable is still set here, so the setter has to win over it; the trailing slash must
    // not be doubled in the path.
    assets::set_asset_root("/from/setter/");
    EXPECT_EQ(assets::card_back_path("blue"), "/from/setter/cards/back_blue.png");
    assets::set_asset_root("");
    ::unsetenv("BURRACO_ASSETS");
    EXPECT_EQ(assets::asset_root(), built);
}

TEST(AssetPaths, UnknownNamesAndIndicesHaveNoPath) {
    EXPECT_EQ(assets::card_face_path(-1), "");
    EXPECT_EQ(assets::card_face_path(54), "");
    EXPECT_EQ(assets::card_back_path("verde"), "");
    EXPECT_EQ(assets::wood_background_path(11), "");
    EXPECT_EQ(assets::sound_path("no_such_sound"), "");
    EXPECT_NE(assets::sound_path("è_sua_vez"), "");
}
