// What the window draws: the table, each card's picture where it lies, tint,
// transparency, rotation and scale, rich text, the screenshot, and the
// logical screen following the window's size.
#include <SDL.h>

#include <vector>

#include "assets/asset_names.h"
#include "assets/asset_paths.h"
#include "platform/group.h"
#include "platform/png.h"
#include "platform/text.h"
#include "tests/window/window_fixture.h"

namespace platform::testing {
namespace {

// Cards a quarter of their pictures' size, on whole pixels at scale 1: each
// drawn pixel then samples the centre 2x2 texels of its 4x4 block, so the
// expected colour can be computed exactly from the picture.
constexpr int card_w = 108;
// The row test asserts that each picture is exactly 432 x 628, four times these sizes, before it
// compares a pixel. Another ratio would break the sampling described above.
constexpr int card_h = 157;
// With card_h = 157 the row covers logical y 1500 to 1657, which is screen rows 263 to 419 at
// scale 1.
constexpr int row_y = 1500;  // lower edge of the row, high on the screen

// The kind picks which colour checks a card gets in the row test's switch, so a new kind needs a
// case there too.
struct CardCase {
    const char* name;
    std::string path;
    enum Kind { red_face, black_face, red_back, blue_back } kind;
};

// Suit cards are indexed as rank * 4 + suit with the ace as rank 0: 6 * 4 + 1 = 25 is the seven of
// quadri and 12 * 4 = 48 the king of fiori. The jolly at 52 comes right after the 52 suit cards.
// Seven entries fit the row: the last starts at 40 + 145 * 6 = 910 and ends at 1018 of 1080.
std::vector<CardCase> row_cases() {
    return {
        {"ace of cuori", assets::card_face_path(2), CardCase::red_face},
        {"ace of picche", assets::card_face_path(3), CardCase::black_face},
        {"seven of quadri", assets::card_face_path(6 * 4 + 1), CardCase::red_face},
        {"king of fiori", assets::card_face_path(12 * 4), CardCase::black_face},
        {"jolly", assets::card_face_path(52), CardCase::red_face},
        {"back rosso", assets::card_back_path("rosso"), CardCase::red_back},
        {"back blue", assets::card_back_path("blue"), CardCase::blue_back},
    };
}

// Computes the colour that drawn pixel (i, j) of a card should have over the colour `under`. For i
// = j = 0 it averages texels (1,1), (2,1), (1,2) and (2,2). It does no bounds check, so the
// picture must really be four times the card's size.
Rgb expected_card_pixel(const Picture& pic, int i, int j, Rgb under) {
    float r = 0, g = 0, b = 0, a = 0;
    for (int dy = 1; dy <= 2; ++dy) {
        for (int dx = 1; dx <= 2; ++dx) {
            const std::size_t k =
                (static_cast<std::size_t>(4 * j + dy) * pic.width + 4 * i + dx) * 4;
            r += pic.rgba[k] / 4.0f;
            g += pic.rgba[k + 1] / 4.0f;
            b += pic.rgba[k + 2] / 4.0f;
            // Alpha is scaled to 0..1 here while the colour sums stay in 0..255, because mix()
            // uses alpha as a weight.
            a += pic.rgba[k + 3] / 4.0f / 255.0f;
        }
    }
    // Straight alpha blending. White at alpha 0.5 over the felt gives 127.5, 178.5 and 153,
    // rounded to (128, 179, 153).
    auto mix = [&](float c, int u) { return static_cast<int>(std::lround(c * a + u * (1 - a))); };
    return Rgb{mix(r, under.r), mix(g, under.g), mix(b, under.b)};
}

// Each card is checked twice: pixel by pixel against the decoded file, then by broad colour checks
// that don't depend on expected_card_pixel(). The pictures are kept in a vector because the
// comparison runs after the frame is drawn.
TEST_F(WindowTest, RowOfCardsShowsEachPictureWhereItLies) {
    open(1.0f);
    SceneObject& felt_obj = table();
    const auto cases = row_cases();
    std::vector<PictureRef> pictures;
    for (std::size_t n = 0; n < cases.size(); ++n) {
        const png::Decoded d = png::load_file(cases[n].path);
        ASSERT_TRUE(d.ok()) << cases[n].path << ": " << d.message;
        // These must stop the test rather than just report, since expected_card_pixel() indexes
        // the texels on the strength of them.
        ASSERT_EQ(d.picture->width, card_w * 4);
        ASSERT_EQ(d.picture->height, card_h * 4);
        pictures.push_back(d.picture);
        SceneObject& card =
            place(felt_obj, cases[n].name, Vec2{40.0f + 145.0f * n, row_y}, Vec2{card_w, card_h});
        card.add_component<Image>().picture = d.picture;
    }
    engine->step();
    const Picture shot = view->screenshot();
    ASSERT_EQ(shot.width, 1080);
    ASSERT_EQ(shot.height, 1920);

    // Four points of bare table: below the row, above it, and in the margins left of x = 40 and
    // right of x = 1018 at the cards' mid-height.
    for (Vec2 p : {Vec2{540, 300}, Vec2{540, 1800}, Vec2{10, 1578}, Vec2{1070, 1578}}) {
        EXPECT_LE(difference(at_logical(shot, p), felt_rgb), 2) << p.x << "," << p.y;
    }

    for (std::size_t n = 0; n < cases.size(); ++n) {
        SCOPED_TRACE(cases[n].name);
        const int left = 40 + 145 * static_cast<int>(n);
        // Turns the card's upper edge into a screen row: 1920 - (1500 + 157) = 263. From here on,
        // j counts downwards from that row.
        const int top = 1920 - (row_y + card_h);
        int off = 0;
        for (int j = 0; j < card_h; ++j) {
            for (int i = 0; i < card_w; ++i) {
                const Rgb want = expected_card_pixel(*pictures[n], i, j, felt_rgb);
                // The difference is that of the worst channel, so a pixel counts as wrong when any
                // one channel is more than 12 away.
                if (difference(pixel(shot, left + i, top + j), want) > 12) ++off;
            }
        }
        // 108 * 157 / 200 = 84 pixels, about half a percent, may differ before the card fails.
        EXPECT_LE(off, card_w * card_h / 200) << "pixels unlike the picture";

        // The same, in the terms a player would use.
        int red = 0, dark = 0;
        // The upper left corner, rows 4 to 30 and columns 3 to 20 of the card, inset a little from
        // its edges. The red and dark thresholds exclude each other, so no pixel is counted in
        // both.
        for (int j = 4; j < card_h / 5; ++j) {
            for (int i = 3; i < card_w / 5; ++i) {
                const Rgb c = pixel(shot, left + i, top + j);
                red += c.r > 150 && c.g < 90 && c.b < 90;
                dark += c.r < 70 && c.g < 70 && c.b < 70;
            }
        }
        const Rgb body = pixel(shot, left + card_w / 2 + 10, top + 6);
        Rgb mean{0, 0, 0};
        int count = 0;
        // Averages rows 15 to 46 and columns 10 to 31, which is 704 pixels. The sums stay far
        // below the range of int, and count cannot be zero at the division.
        for (int j = card_h / 10; j < card_h * 3 / 10; ++j) {
            for (int i = card_w / 10; i < card_w * 3 / 10; ++i, ++count) {
                const Rgb c = pixel(shot, left + i, top + j);
                mean = Rgb{mean.r + c.r, mean.g + c.g, mean.b + c.b};
            }
        }
        mean = Rgb{mean.r / count, mean.g / count, mean.b / count};
        // Faces are judged by the corner and one point of the body, backs by their mean colour,
        // where one channel must lead the other by more than 60.
        switch (cases[n].kind) {
            case CardCase::red_face:
                EXPECT_GT(red, 10) << "red in the corner";
                EXPECT_EQ(dark, 0);
                EXPECT_GT(std::min({body.r, body.g, body.b}), 230) << "white card body";
                break;
            case CardCase::black_face:
                EXPECT_GT(dark, 10) << "black in the corner";
                EXPECT_EQ(red, 0);
                EXPECT_GT(std::min({body.r, body.g, body.b}), 230) << "white card body";
                break;
            case CardCase::red_back:
                EXPECT_GT(mean.r, mean.b + 60) << "the red back's colour";
                break;
            case CardCase::blue_back:
                EXPECT_GT(mean.b, mean.r + 60) << "the blue back's colour";
                break;
        }
    }

    // No step runs between the screenshot and the save, so both show the same frame. PNG is
    // lossless, which is why the bytes are compared for equality and not within a tolerance.
    const auto file = test_folder() / "card_row.png";
    ASSERT_TRUE(view->save_screenshot(file));
    const png::Decoded saved = png::load_file(file);
    ASSERT_TRUE(saved.ok());
    EXPECT_EQ(saved.picture->rgba, shot.rgba);
}

TEST_F(WindowTest, TintTransparencyRotationAndScale) {
    open(1.0f);
    SceneObject& felt_obj = table();
    // An Image with a colour and no picture fills its rect with that colour, which makes the
    // expected values below easy to compute.
    auto plain = [&](SceneObject& parent, const char* name, Vec2 at, Vec2 size,
                     Color c) -> SceneObject& {
        SceneObject& o = place(parent, name, at, size);
        o.add_component<Image>().color = c;
        return o;
    };
    plain(felt_obj, "red", {100, 100}, {100, 100}, {1, 0, 0, 1});
    plain(felt_obj, "half", {300, 100}, {100, 100}, {1, 1, 1, 0.5f});
    // The group has no Image of its own, so the felt must show between its children, which cover x
    // 500 to 600 and 650 to 750.
    SceneObject& group = place(felt_obj, "group", {500, 100}, {300, 100});
    group.add_component<GroupTransparency>().alpha = 0.5f;
    plain(group, "in group", {0, 0}, {100, 100}, {1, 1, 1, 1});
    SceneObject& inner = place(group, "inner group", {150, 0}, {100, 100});
    // Nested alphas multiply to 0.25. White over the felt then gives 63.75, 140.25 and 102, the
    // (64, 140, 102) of the "groups multiply" probe.
    inner.add_component<GroupTransparency>().alpha = 0.5f;
    plain(inner, "in both", {0, 0}, {100, 100}, {1, 1, 1, 1});
    // A 300 x 40 bar turned upright about its centre at (540, 700).
    SceneObject& bar = plain(felt_obj, "bar", {390, 680}, {300, 40}, {1, 1, 1, 1});
    // The anchored position places the pivot, so moving the pivot to the centre needs the position
    // changed with it: (390 + 150, 680 + 20) = (540, 700). Turned by 90 degrees, the bar covers x
    // 520 to 560 and y 550 to 850.
    bar.rect().pivot = {0.5f, 0.5f};
    bar.rect().anchored_position = {540, 700};
    bar.rect().rotation = 90;
    // A 50 x 50 square stretched to 100 x 50 from its lower-left pivot.
    SceneObject& wide = plain(felt_obj, "wide", {100, 1000}, {50, 50}, {0, 0, 1, 1});
    // The pivot stays at the lower left, so the square grows to the right only and ends at x =
    // 200, between the probes at 190 and 210.
    wide.rect().local_scale = {2, 1};
    // A tinted card: its white body takes the tint.
    const png::Decoded ace = png::load_file(assets::card_face_path(3));
    ASSERT_TRUE(ace.ok());
    SceneObject& tinted = place(felt_obj, "tinted", {600, 1000}, {card_w, card_h});
    Image& tint = tinted.add_component<Image>();
    tint.picture = ace.picture;
    tint.color = {1, 1, 0, 1};
    engine->step();
    const Picture shot = view->screenshot();

    struct Probe {
        const char* what;
        Vec2 at;
        Rgb want;
    };
    // Points are logical, with y up. Several come in pairs, one inside the shape and one just
    // outside or where it lay before being turned, so a transform that is ignored fails too.
    const Probe probes[] = {
        {"plain colour", {150, 150}, {255, 0, 0}},
        {"image alpha", {350, 150}, {128, 179, 153}},
        {"group alpha", {550, 150}, {128, 179, 153}},
        {"groups multiply", {700, 150}, {64, 140, 102}},
        {"between the group's children", {625, 150}, felt_rgb},
        {"rotated bar, upright part", {540, 820}, {255, 255, 255}},
        {"rotated bar, no longer across", {660, 700}, felt_rgb},
        {"scaled square, stretched part", {190, 1025}, {0, 0, 255}},
        {"scaled square, beyond", {210, 1025}, felt_rgb},
        {"tinted body", {600 + card_w / 2 + 10, 1000 + card_h - 6}, {255, 255, 0}},
    };
    for (const Probe& p : probes) {
        // A tolerance of 3 leaves room for rounding in the blending.
        EXPECT_LE(difference(at_logical(shot, p.at), p.want), 3) << p.what;
    }
}

// The box of pixels of the shot inside [x0,x1) x [y0,y1) (screen rows)
// matching pred.
struct Ink {
    // The start values let the first match set every edge. With no match, left and top stay at 1
    // << 30 and right and bottom at -1, so check count before trusting an edge.
    int count = 0, left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
};
// The box passed in excludes x1 and y1, but the edges returned are inclusive: a width is right -
// left + 1. The box must lie within the shot, because pixel() does no bounds check.
template <class Pred>
Ink ink(const Picture& shot, int x0, int y0, int x1, int y1, Pred pred) {
    Ink k;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            if (!pred(pixel(shot, x, y))) continue;
            ++k.count;
            k.left = std::min(k.left, x);
            k.right = std::max(k.right, x);
            k.top = std::min(k.top, y);
            k.bottom = std::max(k.bottom, y);
        }
    }
    return k;
}

TEST_F(WindowTest, RichTextRunsAlignmentAndWrapping) {
    open(1.0f);
    SceneObject& felt_obj = table();
    // Returns the Text so that a case can change it before the step, as "big" does with its font
    // size.
    auto text = [&](const char* name, Vec2 at, Vec2 size, const char* s, TextAlign align,
                    bool wrap) -> Text& {
        SceneObject& o = place(felt_obj, name, at, size);
        Text& t = o.add_component<Text>();
        t.set_text(s);
        t.font_size = 40;
        t.alignment = align;
        t.wrap = wrap;
        return t;
    };
    // Screen rows of a logical box: top = 1920 - (y + h).
    text("runs", {100, 1700}, {880, 100}, "<b>Burraco</b> <color=#D01010FF>rosso</color>",
         TextAlign::middle_left, false);
    text("plain", {100, 1500}, {880, 100}, "Burraco", TextAlign::middle_left, false);
    text("bold", {100, 1300}, {880, 100}, "<b>Burraco</b>", TextAlign::middle_left, false);
    text("big", {100, 1205}, {880, 90}, "Burraco", TextAlign::middle_left, false).font_size = 80;
    const char* words = "uno due tre quattro cinque sei";
    text("wrapped", {100, 700}, {200, 500}, words, TextAlign::upper_left, true);
    text("unwrapped", {500, 700}, {200, 500}, words, TextAlign::upper_left, false);
    text("corner", {100, 100}, {400, 400}, "x", TextAlign::lower_right, false);
    text("centre", {600, 100}, {400, 400}, "x", TextAlign::middle_center, false);
    engine->step();
    const Picture shot = view->screenshot();
    // The felt's green of 102 keeps the background out of this test, and its red of 0 keeps it out
    // of the next one.
    auto dark = [](Rgb c) { return c.r < 60 && c.g < 60 && c.b < 60; };
    auto red = [](Rgb c) { return c.r > 150 && c.g < 80 && c.b < 80; };

    const Ink runs_dark = ink(shot, 100, 120, 980, 220, dark);
    const Ink runs_red = ink(shot, 100, 120, 980, 220, red);
    // Stop here if a run is missing: an empty red run has left = 1 << 30, which would satisfy the
    // order check below.
    ASSERT_GT(runs_dark.count, 100);
    ASSERT_GT(runs_red.count, 100);
    EXPECT_GT(runs_red.left, runs_dark.right) << "the coloured run follows the bold one";
    EXPECT_LT(runs_dark.left, 110) << "left aligned";

    const Ink plain = ink(shot, 100, 320, 980, 420, dark);
    const Ink bold = ink(shot, 100, 520, 980, 620, dark);
    // Integer arithmetic for at least a tenth more dark pixels than the plain word.
    EXPECT_GT(bold.count, plain.count * 11 / 10) << "bold strokes are heavier";
    EXPECT_GT(bold.right, plain.right);
    // Middle alignment: the ink's centre is near the box's centre row (370).
    EXPECT_NEAR((plain.top + plain.bottom) / 2.0, 370, 12);

    const Ink big = ink(shot, 100, 625, 980, 715, dark);
    EXPECT_NEAR(static_cast<double>(big.bottom - big.top) / (plain.bottom - plain.top), 2.0, 0.15)
        << "twice the font size";

    const Ink wrapped = ink(shot, 100, 720, 300, 1220, dark);
    // Scanned to the screen's right edge, past the rect's end at x = 700, so that the overflowing
    // words are seen.
    const Ink unwrapped = ink(shot, 500, 720, 1080, 1220, dark);
    EXPECT_GT(wrapped.bottom - wrapped.top, 3 * 40) << "several lines";
    EXPECT_LE(wrapped.right, 300) << "inside the rect";
    EXPECT_LT(unwrapped.bottom - unwrapped.top, 60) << "one line";
    EXPECT_GT(unwrapped.right, 700) << "running past the rect";

    // The box covers columns 100 to 499 and rows 1420 to 1819. The "x" must end within about 20
    // columns of its right edge and 30 rows of its lower edge.
    const Ink corner = ink(shot, 100, 1420, 500, 1820, dark);
    EXPECT_GT(corner.right, 480);
    EXPECT_GT(corner.bottom, 1790);
    const Ink centre = ink(shot, 600, 1420, 1000, 1820, dark);
    EXPECT_NEAR((centre.left + centre.right) / 2.0, 800, 6);
    EXPECT_NEAR((centre.top + centre.bottom) / 2.0, 1620, 12);
    EXPECT_TRUE(view->save_screenshot(test_folder() / "texts.png"));
}

// A sheet of four solid cells: red, blue, green and a transparent one.
SpriteSheetRef solid_sheet() {
    auto pic = std::make_shared<Picture>();
    pic->width = pic->height = 32;
    pic->rgba.resize(32 * 32 * 4);
    const std::uint8_t colours[4][4] = {
        {220, 20, 20, 255}, {20, 40, 220, 255}, {20, 200, 40, 255}, {0, 0, 0, 0}};
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Cells are numbered along the rows from the top left: x = 20, y = 5 is cell 1 (blue),
            // x = 5, y = 20 is cell 2 (green).
            const int cell = (y / 16) * 2 + x / 16;
            std::copy_n(colours[cell], 4, &pic->rgba[(static_cast<std::size_t>(y) * 32 + x) * 4]);
        }
    return std::make_shared<SpriteSheet>(SpriteSheet{pic, 2, 2});
}

TEST_F(WindowTest, SpriteTagsDrawTheirCellsInlineAndEscapedTextStaysText) {
    open(1.0f);
    SceneObject& felt_obj = table();
    const SpriteSheetRef sheet = solid_sheet();
    // The two flags switch off one condition each, rich text or the sheet, so the lines differ
    // only in what is being tested.
    auto line = [&](const char* name, float y, const std::string& s, bool rich = true,
                    bool with_sheet = true) -> Text& {
        Text& t = place(felt_obj, name, {100, y}, {880, 100}).add_component<Text>();
        t.set_text(s);
        t.font_size = 40;
        t.alignment = TextAlign::middle_left;
        t.rich_text = rich;
        if (with_sheet) t.sprites = sheet;
        return t;
    };
    // Screen rows of a line at y: 1920 - y - 100 to 1920 - y.
    line("inline", 1700, "ab<sprite=0>cd <sprite=1><sprite=3>e");
    // Only the first part is escaped, so the line must show the letters of one tag and draw the
    // blue cell of the other.
    line("escaped", 1500, escape_rich_text("ab<sprite=0>") + "<sprite=1>");
    line("plain", 1300, "ab<sprite=0>", false);
    line("no sheet", 1100, "ab<sprite=0>", true, false);
    Text& wrapped = place(felt_obj, "wrapped", {100, 500}, {150, 500}).add_component<Text>();
    wrapped.set_text("uno <sprite=2>due tre quattro");
    wrapped.font_size = 40;
    wrapped.wrap = true;
    wrapped.sprites = sheet;
    engine->step();
    const Picture shot = view->screenshot();
    auto dark = [](Rgb c) { return c.r < 60 && c.g < 60 && c.b < 60; };
    auto red = [](Rgb c) { return c.r > 180 && c.g < 60 && c.b < 60; };
    auto blue = [](Rgb c) { return c.b > 180 && c.r < 60 && c.g < 80; };
    // The three colour tests match the sheet's solid cells and reject the felt, whose green is
    // only 102, as well as each other's cells.
    auto green = [](Rgb c) { return c.g > 160 && c.r < 60 && c.b < 80; };

    const Ink text_ink = ink(shot, 100, 120, 980, 220, dark);
    const Ink red_ink = ink(shot, 100, 120, 980, 220, red);
    const Ink blue_ink = ink(shot, 100, 120, 980, 220, blue);
    ASSERT_GT(red_ink.count, 200);
    ASSERT_GT(blue_ink.count, 200);
    // Square cells as tall as capital letters, in reading order among the text.
    const int side = red_ink.bottom - red_ink.top + 1;
    EXPECT_NEAR(red_ink.right - red_ink.left + 1, side, 1);
    EXPECT_NEAR(side, 37, 8);
    // A filled square has side * side pixels; for a side of 37 that is 1369, give or take 74. A
    // cell with holes or blurred edges would fall short.
    EXPECT_NEAR(red_ink.count, side * side, side * 2);
    EXPECT_GT(red_ink.left, text_ink.left + 30) << "after \"ab\"";
    EXPECT_GT(blue_ink.left, red_ink.right + 40) << "after \"cd \"";
    // The transparent cell has no ink to measure, so its width is inferred from how far the final
    // "e" stands beyond the blue cell.
    EXPECT_GT(text_ink.right, blue_ink.right + side) << "the transparent cell keeps its room";

    // These are the escaped, the plain and the sheetless line, in that order. Each contains the
    // tag of the red cell and must draw letters but no red.
    for (int top : {320, 520, 720}) {
        SCOPED_TRACE(top);
        EXPECT_EQ(ink(shot, 100, top, 980, top + 100, red).count, 0);
        EXPECT_GT(ink(shot, 100, top, 980, top + 100, dark).count, 200);
    }
    EXPECT_GT(ink(shot, 100, 320, 980, 420, blue).count, 200) << "a real tag after escaped text";
    // Plain text shows the tag's letters: far more ink than "ab" alone.
    const Ink plain = ink(shot, 100, 520, 980, 620, dark);
    const Ink no_sheet = ink(shot, 100, 720, 980, 820, dark);
    // As plain text the line has twelve characters against the two left when the tag is read but
    // has no sheet.
    EXPECT_GT(plain.right - plain.left, 4 * (no_sheet.right - no_sheet.left));

    // The sprite wraps with the word it starts.
    const Ink wrapped_green = ink(shot, 100, 920, 250, 1420, green);
    const Ink wrapped_text = ink(shot, 100, 920, 250, 1420, dark);
    ASSERT_GT(wrapped_green.count, 200);
    // The break comes at the space before the tag, so the green cell has to sit more than 30 rows
    // below the top of "uno" and within 12 columns of the box's left edge.
    EXPECT_GT(wrapped_green.top, wrapped_text.top + 30) << "on the second line";
    EXPECT_LT(wrapped_green.left, 112) << "at its start";
    EXPECT_TRUE(view->save_screenshot(test_folder() / "sprites.png"));
}

// The chat's own emoji, for a look at them in a line of text.
TEST_F(WindowTest, ChatEmojiFromTheGeneratedSheet) {
    open(1.0f);
    SceneObject& felt_obj = table();
    const png::Decoded sheet = png::load_file(assets::emoji_sheet_path());
    ASSERT_TRUE(sheet.ok()) << sheet.message;
    auto emoji = std::make_shared<SpriteSheet>(
        SpriteSheet{sheet.picture, assets::emoji_columns, assets::emoji_rows});
    // The tags built below run up to emoji_count - 1, so the sheet must agree with that constant
    // before they are used.
    ASSERT_EQ(emoji->count(), assets::emoji_count);
    std::string all;
    for (int i = 0; i < assets::emoji_count; ++i) all += "<sprite=" + std::to_string(i) + ">";
    const std::string lines[] = {"Bella mano! <sprite=1><sprite=10>",
                                 "<b>Burraco</b> pulito <sprite=12>",
                                 escape_rich_text("<b>typed</b> ") + "<sprite=3>", all};
    // The first line's box covers screen rows 130 to 219, the rows scanned below. Each further
    // line sits 110 lower, leaving 20 between the 90-high boxes.
    float y = 1700;
    for (const std::string& s : lines) {
        Text& t = place(felt_obj, "line", {60, y}, {960, 90}).add_component<Text>();
        t.set_text(s);
        t.font_size = 48;
        t.color = Color{1, 1, 1, 1};
        t.alignment = TextAlign::middle_left;
        t.sprites = emoji;
        y -= 110;
    }
    engine->step();
    const Picture shot = view->screenshot();
    // The heart of the first line is there, red.
    auto red = [](Rgb c) { return c.r > 180 && c.g < 70 && c.b < 80; };
    // Only the first line is checked. Its white letters fail the red test, so the count comes from
    // the emoji alone.
    EXPECT_GT(ink(shot, 60, 130, 1020, 220, red).count, 300);
    EXPECT_TRUE(view->save_screenshot(test_folder() / "emoji.png"));
}

// Records every size it is told of in order, so back() is the latest one.
class SizeProbe : public Component {
  public:
    std::vector<Vec2> heard;

  protected:
    void on_screen_size_changed(Vec2 s) override { heard.push_back(s); }
};

TEST_F(WindowTest, LogicalScreenFollowsTheWindow) {
    open(0.5f);
    SceneObject& felt_obj = table();
    SizeProbe& probe = felt_obj.add_component<SizeProbe>();
    // The scale changes the pixels and not the logical size: at 0.5 the screen is still 1080 x
    // 1920 while the screenshot is 540 wide.
    EXPECT_EQ(engine->screen_size(), (Vec2{1080, 1920}));
    engine->step();
    EXPECT_EQ(view->screenshot().width, 540);

    // Steps until the engine reports the wanted size, because a resize may take the window system
    // some time. It gives up quietly after 200 tries of 5 ms, about a second plus the steps, and
    // the checks after it then fail.
    auto settle = [&](Vec2 want) {
        for (int i = 0; i < 200 && !(engine->screen_size() == want); ++i) {
            engine->step();
            SDL_Delay(5);
        }
        // One more step, so that a whole frame has run at the new size before the screenshot is
        // read.
        engine->step();
    };
    engine->set_orientation(Orientation::landscape);
    settle({1920, 1080});
    EXPECT_EQ(engine->screen_size(), (Vec2{1920, 1080}));
    EXPECT_EQ(engine->orientation(), Orientation::landscape);
    ASSERT_FALSE(probe.heard.empty());
    EXPECT_EQ(probe.heard.back(), (Vec2{1920, 1080}));
    EXPECT_EQ(felt_obj.rect().size(), (Vec2{1920, 1080}));
    const Picture wide = view->screenshot();
    EXPECT_EQ(wide.width, 960);
    EXPECT_EQ(wide.height, 540);
    // Column 900 lies beyond the portrait window's 540 pixels, so the felt can be there only if
    // the table has grown with the screen.
    EXPECT_LE(difference(pixel(wide, 900, 500), felt_rgb), 2) << "the table fills the new screen";

    // A square window counts as portrait.
    view->set_logical_size({1000, 1000});
    settle({1000, 1000});
    EXPECT_EQ(engine->screen_size(), (Vec2{1000, 1000}));
    EXPECT_EQ(engine->orientation(), Orientation::portrait);
}

TEST_F(WindowTest, AStillTableIsDrawnOnce) {
    open(0.5f);
    SceneObject& felt_obj = table();
    SceneObject& card = place(felt_obj, "card", {100, 100}, {200, 200});
    card.add_component<Image>().color = {1, 0, 0, 1};
    engine->step_frames(5);  // the window system's first expose may come in these
    // Counts are compared with this starting point, since the number of frames drawn while the
    // window opens is not fixed.
    const long drawn = view->stats().frames_drawn;
    const long unchanged = view->stats().frames_unchanged;
    engine->step_frames(10);
    EXPECT_EQ(view->stats().frames_drawn, drawn);
    EXPECT_EQ(view->stats().frames_unchanged, unchanged + 10);

    card.rect().anchored_position = {500, 100};
    engine->step();
    EXPECT_EQ(view->stats().frames_drawn, drawn + 1);
    const Picture moved = view->screenshot();
    // The card now covers x 500 to 700. The next check makes sure its old place has been painted
    // over with felt.
    EXPECT_LE(difference(at_logical(moved, {600, 200}), {255, 0, 0}), 2);
    EXPECT_LE(difference(at_logical(moved, {200, 200}), felt_rgb), 2);

    // The window system can ask for the picture again.
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_EXPOSED;
    SDL_PushEvent(&e);
    engine->step();
    // Nothing in the scene changed since the last step, so this extra drawn frame comes from the
    // expose event alone.
    EXPECT_EQ(view->stats().frames_drawn, drawn + 2);
}

TEST_F(WindowTest, TexturesLiveAsLongAsWhatTheyShow) {
    open(0.5f);
    SceneObject& felt_obj = table();
    Image& card = place(felt_obj, "card", {100, 100}, {216, 314}).add_component<Image>();
    Text& timer = place(felt_obj, "timer", {100, 600}, {400, 100}).add_component<Text>();
    timer.set_text("30");
    // The test keeps no reference of its own to the picture, so replacing it below lets go of the
    // old one.
    card.picture = png::load_file(assets::card_face_path(0)).picture;
    engine->step();
    engine->step();
    EXPECT_EQ(view->stats().picture_textures, 1u);
    EXPECT_EQ(view->stats().text_textures, 1u) << "the same text is one texture";

    // The old picture is gone once nothing holds it; a running timer's texts
    // do not pile up.
    card.picture = png::load_file(assets::card_face_path(1)).picture;
    // 300 different strings, each shown for one frame. Fewer than 150 textures may remain, so some
    // may be kept for reuse but old ones must be dropped along the way, and the text on screen
    // still needs its own.
    for (int second = 0; second < 300; ++second) {
        timer.set_text(std::to_string(second));
        engine->step();
    }
    EXPECT_EQ(view->stats().picture_textures, 1u);
    EXPECT_LT(view->stats().text_textures, 150u);
    EXPECT_GT(view->stats().text_textures, 0u);
}

}  // namespace
}  // namespace platform::testing
