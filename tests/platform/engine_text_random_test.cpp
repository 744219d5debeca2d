// Rich-text parsing, the random source, the date clock and recorded audio.
#include <gtest/gtest.h>

#include <array>

#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/engine.h"
#include "platform/headless_backend.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/reset.h"
#include "platform/text.h"

namespace platform {

// GoogleTest finds this printer by argument-dependent lookup in the namespace of TextRun. Inside
// the unnamed namespace below, that lookup would miss it and a failed comparison would print the
// runs in a default format.
void PrintTo(const TextRun& r, std::ostream* os) {
    *os << "{\"" << r.text << "\"" << (r.bold ? " bold" : "");
    if (r.has_color) *os << " color " << r.color.r << "," << r.color.g << "," << r.color.b;
    // Index 0 is a real sprite, so a negative value is what marks a run without one.
    if (r.sprite >= 0) *os << " sprite " << r.sprite;
    *os << "}";
}

namespace {

class TextRandomTest : public ::testing::Test {
  protected:
    // The log, the random source and the date clock are shared by the whole process, so a test
    // that changed them would otherwise leak into the next. The echo is turned off after the
    // reset, so the reset cannot undo it.
    void SetUp() override {
        reset_process_state();
        log::set_echo(false);
    }
};

TextRun run(std::string text, bool bold = false) {
    return TextRun{std::move(text), bold, false, {}};
}
TextRun colored(std::string text, Color c, bool bold = false) {
    return TextRun{std::move(text), bold, true, c};
}
// A sprite run has empty text and its index in the last field. The helpers above leave that field
// at its default, which the comparisons below rely on to mean "no sprite".
TextRun sprite(int index, bool bold = false) {
    return TextRun{{}, bold, false, {}, index};
}

TEST_F(TextRandomTest, RichTextTagsBecomeRuns) {
    const Color red{1, 0, 0, 1};
    // The last two hex digits of #00ff0080 are the alpha: 0x80 is 128, so 128 / 255.
    const Color half_green{0, 1, 0, 128.0f / 255.0f};
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Neighbouring text of the same style joins into one run ("xy"), while two equal sprites stay
    // two runs. A lone "<" before a blank is plain text, and "<lt>" yields a "<" that never opens
    // a tag, so "<lt>b>" shows as "<b>".
    const Case cases[] = {
        {"", {}},
        {"plain", {run("plain")}},
        {"a <b>bold</b> word", {run("a "), run("bold", true), run(" word")}},
        {"<color=#FF0000>red</color>", {colored("red", red)}},
        {"<color=#00ff0080>g<b>b</b></color>!",
         {colored("g", half_green), colored("b", half_green, true), run("!")}},
        {"<b>open to the end", {run("open to the end", true)}},
        {"<b>x</b><b>y</b>", {run("xy", true)}},
        {"3 < 4 and 5 > 2", {run("3 < 4 and 5 > 2")}},
        {"ciao<sprite=3><sprite=3>!", {run("ciao"), sprite(3), sprite(3), run("!")}},
        {"<b>a<sprite=0>b</b>", {run("a", true), sprite(0, true), run("b", true)}},
        {"<sprite=9999>", {sprite(9999)}},
        {"<lt>b>x<lt>/b>", {run("<b>x</b>")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parse_rich_text(c.text), c.runs);
    }
    // The log is not cleared between the cases, so this one check after the loop covers them all,
    // the unclosed <b> included.
    EXPECT_FALSE(log::contains("rich text"));
}

TEST_F(TextRandomTest, MalformedTagsAreShownLiterallyAndLogged) {
    struct Case {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Together with the sprite(9999) case above, these fix the index range at 0 to 9999, in plain
    // digits without sign, blank or prefix. In "<b>a<b</b>" the unfinished "<b" stays text, yet
    // the "</b>" right after it still closes the outer tag.
    const Case cases[] = {
        {"</b>x", {run("</b>x")}},
        {"a</color>", {run("a</color>")}},
        {"<color=#GG0000>x</color>", {run("<color=#GG0000>x</color>")}},
        {"<color=red>x", {run("<color=red>x")}},
        {"<color=#FF00>x", {run("<color=#FF00>x")}},
        {"<i>x</i>", {run("<i>x</i>")}},
        {"<b", {run("<b")}},
        {"<b>a<b</b>", {run("a<b", true)}},
        {"<sprite=>", {run("<sprite=>")}},
        {"<sprite=-1>", {run("<sprite=-1>")}},
        {"<sprite=10000>", {run("<sprite=10000>")}},
        {"<sprite=2 >", {run("<sprite=2 >")}},
        {"<sprite=0x1>", {run("<sprite=0x1>")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Cleared per case, so that a message left by an earlier text cannot satisfy the check
        // below.
        log::reset();
        EXPECT_EQ(parse_rich_text(c.text), c.runs);
        EXPECT_TRUE(log::contains("rich text"));
    }
}

TEST_F(TextRandomTest, EscapedTextShowsAsTypedBesideRealTags) {
    const std::string typed[] = {"<b>not bold</b>", "<sprite=1>", "<lt>",
                                 "a<<b>>",          "<",          "<color=#FF0000>"};
    for (const std::string& t : typed) {
        SCOPED_TRACE(t);
        log::reset();
        EXPECT_EQ(parse_rich_text(escape_rich_text(t)), (std::vector<TextRun>{run(t)}));
        // A real tag straight after escaped text must still be read as a tag, even when the typed
        // part ends in "<", as the fourth to last inputs could otherwise merge with it.
        EXPECT_EQ(parse_rich_text(escape_rich_text(t) + "<sprite=2>"),
                  (std::vector<TextRun>{run(t), sprite(2)}));
        EXPECT_TRUE(log::lines().empty());
    }
}

// Texts of 64 KiB built to make a parser rescan or log the whole text per
// tag: the work must stay in proportion to the length and the log must get
// one short line.
TEST_F(TextRandomTest, HostileTextsTakeLinearWorkAndOneShortLogLine) {
    // Appends whole pieces until 65536 characters are reached, so the text may run slightly over:
    // "x</b>" is repeated 13108 times and gives 65540.
    auto repeat = [](std::string_view piece) {
        std::string s;
        while (s.size() < 64 * 1024) s += piece;
        return s;
    };
    struct Case {
        const char* name;
        std::string text;
        bool logged;
    };
    const Case cases[] = {
        {"unterminated tags", repeat("<a"), true},
        {"lone openers", repeat("<"), false},
        {"unknown closed tags", repeat("<i>"), true},
        {"tags without a closer", repeat("x</b>"), true},
        {"many good tags", repeat("<b>x</b><sprite=1>"), false},
        {"deep nesting", repeat("<color=#102030>"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        log::reset();
        // The counter is cumulative, so the work of one parse is the difference between two
        // readings.
        const std::uint64_t before = rich_text_characters_examined();
        (void)parse_rich_text(c.text);
        const std::uint64_t examined = rich_text_characters_examined() - before;
        // At most two looks per character, so 65536 characters allow 131072. The lower bound
        // guards the measurement itself: a counter that stood still would pass the first check.
        EXPECT_LE(examined, 2 * c.text.size());
        EXPECT_GE(examined, c.text.size());
        // An ASSERT, since lines()[0] is read next and would be out of bounds on an empty log.
        ASSERT_EQ(log::lines().size(), c.logged ? 1u : 0u);
        if (c.logged) {
            EXPECT_LE(log::lines()[0].size(), 160u) << log::lines()[0];
            EXPECT_NE(log::lines()[0].find("shown as text"), std::string::npos);
        }
    }
}

TEST_F(TextRandomTest, TextComponentParsesOnlyWhenRichTextIsOn) {
    Engine engine;
    auto& t = engine.scene().create("t").add_component<Text>();
    t.set_text("<b>Won!</b>");
    EXPECT_EQ(t.runs(), (std::vector<TextRun>{run("Won!", true)}));
    // The flag is flipped without setting the text again, so runs() has to follow the current flag
    // and not hand back runs parsed earlier.
    t.rich_text = false;
    EXPECT_EQ(t.runs(), (std::vector<TextRun>{run("<b>Won!</b>")}));
}

TEST_F(TextRandomTest, RandomIsPcg32AndTheSameForTheSameSeed) {
    // The published PCG32 reference output for seed 42, stream 54.
    Random r;
    r.reseed(42, 54);
    const std::array<std::uint32_t, 6> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                                   0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (std::uint32_t e : expected) EXPECT_EQ(r.next_u32(), e);

    random::seed(1234);
    std::vector<int> first;
    for (int i = 0; i < 50; ++i) first.push_back(random::range(0, 108));
    random::seed(1234);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(random::range(0, 108), first[static_cast<std::size_t>(i)]);
    // Reset puts the process-wide source back at its start-up state.
    reset_process_state();
    const int a = random::range(0, 1000000);
    reset_process_state();
    EXPECT_EQ(random::range(0, 1000000), a);
}

TEST_F(TextRandomTest, RandomRangesStayInBoundsAndCoverThem) {
    Random r(7);
    std::array<int, 6> counts{};
    for (int i = 0; i < 60000; ++i) {
        // The upper bound is excluded: the draws are -2 to 3, which v + 2 maps to the indexes 0 to
        // 5.
        const int v = r.range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        ++counts[static_cast<std::size_t>(v + 2)];
    }
    // 60000 draws over six values average 10000 each. The standard deviation is about 91, so 500
    // is a wide margin, and the fixed seed makes the result repeatable.
    for (int c : counts) EXPECT_NEAR(c, 10000, 500);
    // An empty or reversed range gives its lower argument.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 1), 5);
    // The width of this range is 2^32 - 1, which a signed int cannot hold, so it catches a width
    // computed as int.
    const int wide = r.range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    EXPECT_LT(wide, std::numeric_limits<int>::max());
    for (int i = 0; i < 1000; ++i) {
        const float f = r.range(0.5f, 1.5f);
        ASSERT_GE(f, 0.5f);
        ASSERT_LE(f, 1.5f);
    }
}

TEST_F(TextRandomTest, DateClockCanBeSetAndAdvancedByTests) {
    using namespace std::chrono;
    date_clock::set_utc_offset_minutes(60);
    // One minute before midnight UTC plus the 60-minute offset is 00:59 local time, so day, month
    // and year all roll over together.
    date_clock::set_now(system_clock::time_point{seconds{1767225540}});  // 2025-12-31 23:59 UTC
    LocalDateTime t = date_clock::local_now();
    EXPECT_EQ(t.year, 2026);
    EXPECT_EQ(t.month, 1);
    EXPECT_EQ(t.day, 1);
    EXPECT_EQ(t.hour, 0);
    EXPECT_EQ(t.minute, 59);
    EXPECT_EQ(t.weekday, 4);
    date_clock::advance(hours{24});
    EXPECT_EQ(date_clock::local_now().day, 2);
    // Unix seconds ignore the local offset: a day adds exactly 86400 to the value set, with no
    // extra 3600.
    EXPECT_EQ(date_clock::unix_seconds(), 1767225540 + 86400);
    reset_process_state();
    EXPECT_GT(date_clock::unix_seconds(), 1767225540);  // the system's clock again
}

TEST_F(TextRandomTest, AudioSourcePlaysIntoTheRecordingOutput) {
    Engine engine;
    // The cast is unchecked and relies on a default-constructed Engine running on the headless
    // backend.
    auto& out = static_cast<HeadlessBackend&>(engine.backend()).audio();
    auto clip = std::make_shared<AudioClip>();
    clip->name = "rimbalzo";
    clip->samples.assign(44100 / 2, 0);  // half a second
    auto music = std::make_shared<AudioClip>(*clip);
    music->name = "music";

    auto& source = engine.scene().create("speaker").add_component<AudioSource>();
    source.clip = music;
    source.loop = true;
    source.set_volume(0.5f);
    source.play();
    EXPECT_TRUE(source.is_playing());
    // Muting silences the voice already playing, while the record of the play keeps the 0.5 it
    // started with, as checked below.
    source.set_muted(true);
    EXPECT_EQ(out.volume_of(out.played().back().voice), 0.0f);
    source.play_one_shot(clip);
    // One second is twice the clip's length, so the source can still be playing only because it
    // loops.
    engine.step_seconds(1);
    EXPECT_TRUE(source.is_playing());  // looping
    source.stop();
    EXPECT_FALSE(source.is_playing());
    ASSERT_EQ(out.played().size(), 2u);
    EXPECT_EQ(out.played()[0].clip, "music");
    EXPECT_TRUE(out.played()[0].loop);
    EXPECT_EQ(out.played()[0].volume, 0.5f);
    // A one-shot plays the clip passed in, not the source's own, and does not take over the
    // source's loop flag.
    EXPECT_EQ(out.played()[1].clip, "rimbalzo");
    EXPECT_FALSE(out.played()[1].loop);
    // A disabled source plays nothing.
    source.set_enabled(false);
    source.play();
    EXPECT_EQ(out.played().size(), 2u);
}

}  // namespace
}  // namespace platform
